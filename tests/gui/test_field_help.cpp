// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/settings_dialog_factory.h"
#include "common/text_table.h"
#include "fixtures/dialog_kinds.h"
#include "fixtures/test_services.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextDocumentFragment>

// The help beside each field as the windows give it: every control of every field of one window
// of each family shows its row's help as tooltip and What's This text and tells it to screen
// readers as its description, in the interface language; Shift+F1 on a field shows it.

namespace {
QString plainText(const QString& richText) {
    return QTextDocumentFragment::fromHtml(richText).toPlainText();
}

// Each field of `dialog`'s table: its key and its help key in the window's layout.
QList<std::pair<QString, const char*>> helpKeys(int kind, int model) {
    QList<std::pair<QString, const char*>> keys;
    if (kind == Camera) {
        for (const CameraField& row : cameraFields())
            keys.append({QString::fromLatin1(row.key), row.help});
    } else if (kind == Mms) {
        const MmsLayout layout = mmsLayoutForModel(model);
        for (const MmsField& row : mmsFields())
            keys.append({QString::fromLatin1(row.key), mmsFieldHelp(row, layout)});
    } else {
        for (const SmtpField& row : smtpFields())
            keys.append({QString::fromLatin1(row.key), row.help});
    }
    return keys;
}

// The label shown beside `control` that names it, if there is one.
QLabel* labelOf(QWidget& dialog, const QWidget* control) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() == control && !label->isHidden())
            return label;
    }
    return nullptr;
}
} // namespace

class TestFieldHelp : public QObject {
    Q_OBJECT

    TestServices m_test;

    std::unique_ptr<QDialog> open(int kind, int model, int language) {
        useInterfaceLanguage(m_test, language);
        auto dialog = createSettingsDialog(setupChoice(kind), model, m_test.services());
        dialog->show();
        return dialog;
    }

  private Q_SLOTS:
    void init() { startAfresh(m_test); }

    void everyControlCarriesItsHelp_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("language");
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : oneModelPerDialog(kind)) {
                for (int language : {kLanguageEnglish, kLanguageGerman, kLanguageChinese})
                    QTest::addRow("%s, model %d, language %d", kindName(kind), model, language)
                        << kind << model << language;
            }
        }
    }
    void everyControlCarriesItsHelp() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, language);
        auto dialog = open(kind, model, language);
        int explained = 0;
        for (const auto& [key, helpKey] : helpKeys(kind, model)) {
            const QList<QWidget*> controls = fieldControls(*dialog, key);
            if (controls.isEmpty())
                continue; // a field this family does not build
            QVERIFY2(helpKey, qPrintable(key + " has no help"));
            const QString help = localText(QString::fromLatin1(helpKey), language);
            QVERIFY2(help != QLatin1String(helpKey), qPrintable(key + ": no text " + helpKey));
            for (QWidget* control : controls) {
                const QString where = key + QLatin1Char(' ') + control->objectName();
                QVERIFY2(plainText(control->toolTip()) == help, qPrintable(where));
                QVERIFY2(plainText(control->whatsThis()) == help, qPrintable(where));
                QVERIFY2(control->accessibleDescription() == help, qPrintable(where));
                if (QLabel* label = labelOf(*dialog, control))
                    QVERIFY2(plainText(label->toolTip()) == help, qPrintable("label of " + where));
                ++explained;
            }
        }
        QVERIFY(explained > 0);
    }

    // Shift+F1 in a field shows its What's This text at once, with no help mode to enter first;
    // F1 alone still opens the About box, which is not this.
    void shiftF1ShowsTheFieldsHelp_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::newRow("camera SD Cycle") << int(Camera) << "sd-cycle";
        QTest::newRow("MMS APN") << int(Mms) << "apn";
        QTest::newRow("e-mail server") << int(Smtp) << "server";
    }
    void shiftF1ShowsTheFieldsHelp() {
        QFETCH(int, kind);
        QFETCH(QString, key);
        // The C140's camera window shows SD Cycle.
        const int model = kind == Camera ? 2 : oneModelPerDialog(kind).constLast();
        auto dialog = open(kind, model, kLanguageGerman);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QWidget* field = fieldControl(*dialog, key);
        QVERIFY(field);
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_F1, Qt::ShiftModifier);
        QWidget* shown = nullptr;
        QTRY_VERIFY((shown = [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() &&
                    QLatin1String(window->metaObject()->className()) == QLatin1String("QWhatsThat"))
                    return window;
            }
            return static_cast<QWidget*>(nullptr);
        }()));
        QTest::keyClick(shown, Qt::Key_Escape);
        QTRY_VERIFY(!shown->isVisible() || shown->isHidden());
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(TestFieldHelp)
#include "test_field_help.moc"
