// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/main_window.h"
#include "common/session.h"
#include "fixtures/dialog_kinds.h"
#include "fixtures/test_services.h"
#include "gui/fitting_scroll_area.h"
#include "gui/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// Every settings dialog on a 1280x1024 screen at 2x scale (a HiDPI laptop): the whole window is
// on the screen, the fields scroll where they do not fit, the buttons stay in view, and a field
// that takes the focus is scrolled into view. The test runs on such a screen of its own (see
// main below).
class TestScreenFit : public QObject {
    Q_OBJECT

    TestServices m_test;

  private Q_SLOTS:
    void screenIsAHiDpiLaptop() {
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        QCOMPARE(screen->geometry().size() * 2, QSize(1280, 1024));
    }

    // The main window too opens with its frame, title bar included, within the screen.
    void mainWindowIsOnTheScreen() {
        startAfresh(m_test);
        MainWindow window(m_test.services());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY(screen.contains(window.geometry().marginsAdded(windowFrame(window))));
    }

    void dialogFitsOrScrolls_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("language");
        const std::pair<int, const char*> languages[] = {
            {2, "English"}, {3, "German"}, {1, "Chinese"}};
        for (int kind : {int(Camera), int(Mms), int(Smtp)}) {
            for (int model : oneModelPerDialog(kind)) {
                for (const auto& [language, name] : languages)
                    QTest::addRow("%s dialog of model %d, %s", kindName(kind), model, name)
                        << kind << model << language;
            }
        }
    }
    void dialogFitsOrScrolls() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, language);
        startAfresh(m_test);
        useInterfaceLanguage(m_test, language);
        m_test.session.model = model;
        const auto dialog = createSettingsDialog(setupChoice(kind), model, m_test.services());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        const QRect screen = dialog->screen()->availableGeometry();
        // Placed with its frame, title bar included, within the screen.
        QVERIFY2(screen.contains(dialog->geometry().marginsAdded(windowFrame(*dialog))),
                 qPrintable(QStringLiteral("at %1,%2").arg(dialog->x()).arg(dialog->y())));
        QVERIFY2(dialog->frameGeometry().width() <= screen.width() &&
                     dialog->frameGeometry().height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(dialog->frameGeometry().width())
                                .arg(dialog->frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        auto* area = dialog->findChild<FittingScrollArea*>();
        QVERIFY(area);
        const QSize fields = area->widget()->sizeHint();
        const bool cut = fields.height() > area->viewport()->height();
        QCOMPARE(area->verticalScrollBar()->isVisible(), cut);
        QVERIFY(fields.width() <= area->viewport()->width());

        // The dialog opens with the focus in its first field, as it did before it could scroll.
        QVERIFY(area->widget()->isAncestorOf(QApplication::focusWidget()));
        // The last field (the folder) is reached by Tab and scrolled into view.
        QLineEdit* folder = folderField(*dialog);
        folder->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QRect shown(folder->mapTo(area->viewport(), QPoint(0, 0)), folder->size());
        QVERIFY(area->viewport()->rect().contains(shown));
        // The first field again, back at the top.
        QWidget* first = area->widget()->nextInFocusChain();
        while (!(first->focusPolicy() & Qt::TabFocus) || !first->isEnabled())
            first = first->nextInFocusChain();
        first->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(area->viewport()->rect().contains(
            QRect(first->mapTo(area->viewport(), QPoint(0, 0)), first->size())));
        // Generate is on the screen whatever is scrolled.
        auto* generate = dialog->findChild<QWidget*>(QString::number(generateId(kind)));
        QVERIFY(!area->isAncestorOf(generate));
        QVERIFY(dialog->rect().contains(
            QRect(generate->mapTo(dialog.get(), QPoint(0, 0)), generate->size())));
    }
};

// A screen of 1280x1024 pixels at scale 2: 640x512 device-independent pixels, as a HiDPI laptop
// with the desktop at 200% has.
int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1280,
                   "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    // The platform's options are separated by ':', so a Windows path ("C:\...") cannot be one:
    // the file is named from its own folder instead, which is current while the platform reads it.
    const QString started = QDir::currentPath();
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QDir::setCurrent(started);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen_fit.moc"
