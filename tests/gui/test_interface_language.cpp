// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/main_window.h"
#include "app/ui/settings_dialog_factory.h"
#include "camera/camera_messages.h"
#include "common/message.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/dialog_kinds.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/text_rows.h"
#include "fixtures/widget_actions.h"
#include "gui/qt_translations.h"
#include "mms/ui/mms_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {
// English words a German window must not show: every English text of the tables that is not
// also the German text of some row ("URL", "APN" and the model names are the same in both).
QSet<QString> englishOnlyTexts() {
    QSet<QString> english;
    QSet<QString> german;
    for (const TextRow& row : allTextRows()) {
        english.insert(row.cells.value(kLanguageEnglish - 1).trimmed());
        german.insert(row.cells.value(kLanguageGerman - 1).trimmed());
    }
    return english - german;
}

// Every text a window shows or gives a screen reader.
QStringList shownTexts(QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const auto* label : window.findChildren<QLabel*>())
        texts << label->text() << label->toolTip();
    for (const auto* button : window.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip() << button->accessibleName();
    for (const auto* group : window.findChildren<QGroupBox*>())
        texts << group->title();
    for (const auto* list : window.findChildren<QComboBox*>()) {
        texts << list->accessibleName();
        for (int entry = 0; entry < list->count(); ++entry)
            texts << list->itemText(entry);
    }
    for (const auto* field : window.findChildren<QLineEdit*>())
        texts << field->accessibleName() << field->placeholderText() << field->toolTip();
    return texts;
}

QString englishShown(QWidget& window) {
    static const QSet<QString> forbidden = englishOnlyTexts();
    for (const QString& text : shownTexts(window)) {
        if (forbidden.contains(text.trimmed()))
            return text;
    }
    return QString();
}

// The message a Generate that reached the card confirms with.
Message generatedMessage(int kind, int model) {
    if (kind == Camera) {
        const CameraDialogKind family = modelInfo(model).camera;
        return menuGeneratedMessage(family);
    }
    return kind == Mms ? mmsGeneratedMessage() : Message("smtp.generated");
}
} // namespace

// The interface language reaches every word: the windows, the messages they show, and Qt's own
// texts in the folder browser and the text fields' menus.
class TestInterfaceLanguage : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    std::unique_ptr<QDialog> open(int kind, int model) {
        auto dialog = createSettingsDialog(setupChoice(kind), model, m_test.services());
        dialog->show();
        return dialog;
    }

    // Fills in what Generate needs, types `folder` and presses Generate.
    void generate(QDialog& dialog, int kind, const QString& folder) {
        for (const DialogEntry& entry : requiredEntries(kind))
            QVERIFY(perform(dialog, entry));
        folderField(dialog)->setText(folder);
        press(dialog.findChild<QPushButton*>(QString::number(generateId(kind))));
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }
    void cleanup() { useQtTranslations(kLanguageEnglish); }

    void germanWindowsShowNoEnglish_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : oneModelPerDialog(kind))
                QTest::addRow("%s, model %d", kindName(kind), model) << kind << model;
        }
    }
    void germanWindowsShowNoEnglish() {
        QFETCH(int, kind);
        QFETCH(int, model);
        m_test.session.language = kLanguageGerman;
        const auto dialog = open(kind, model);
        const QString english = problemInEveryMode(*dialog, englishShown);
        QVERIFY2(english.isEmpty(), qPrintable(english));
    }

    void germanMainWindowShowsNoEnglish() {
        m_test.session.language = kLanguageGerman;
        m_test.session.model = 4;
        MainWindow window(m_test.services());
        const QString english = englishShown(window);
        QVERIFY2(english.isEmpty(), qPrintable(english));
    }

    // A refusal and a confirmation, in the language of the window that shows them, over it.
    void messagesSpeakTheInterfaceLanguage_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("language");
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : oneModelPerDialog(kind)) {
                for (int language :
                     {kLanguageChinese, kLanguageEnglish, kLanguageGerman, 6, 10, 15})
                    QTest::addRow("%s, model %d, language %d", kindName(kind), model, language)
                        << kind << model << language;
            }
        }
    }
    void messagesSpeakTheInterfaceLanguage() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, language);
        useInterfaceLanguage(m_test, language);
        const auto dialog = open(kind, model);
        generate(*dialog, kind, QString());
        QCOMPARE(m_test.messages.texts.value(0), Message("files.no_folder").forLanguage(language));
        QCOMPARE(m_test.messages.parents.value(0), dialog.get());
        generate(*dialog, kind, m_card.path());
        QCOMPARE(m_test.messages.texts.value(1),
                 generatedMessage(kind, model).forLanguage(language));
        QCOMPARE(m_test.messages.parents.value(1), dialog.get());
        // English and Chinese keep the words the cameras' users know.
        if (language == kLanguageEnglish)
            QVERIFY(m_test.messages.texts.value(1).contains(QStringLiteral("generated")));
    }

    // The folder browser and the text fields' menus are Qt's; they follow the language too.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= kLanguageCount; ++language) {
            if (language != kLanguageEnglish)
                QTest::addRow("language %d", language) << language;
        }
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(int, language);
        if (!useQtTranslations(language))
            QSKIP("Qt's translation of this language is not installed (qt6-translations-l10n)");
        QFileDialog browser;
        browser.setOption(QFileDialog::DontUseNativeDialog);
        const auto* lookIn = browser.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QVERIFY2(lookIn->text() != QStringLiteral("Look in:"), qPrintable(lookIn->text()));
        QVERIFY(QCoreApplication::translate("QLineEdit", "Select All") != u"Select All");
        QVERIFY(useQtTranslations(kLanguageEnglish));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"),
                 QStringLiteral("Select All"));
    }

    // Choosing a language in the main window switches Qt's texts at once, and back.
    void mainWindowSwitchesQtTexts() {
        if (!useQtTranslations(kLanguageGerman))
            QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
        useQtTranslations(kLanguageEnglish);
        m_test.session.model = 4;
        MainWindow window(m_test.services());
        auto* languages = window.findChild<QComboBox*>(QStringLiteral("1080"));
        choose(languages, kLanguageGerman - 1);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Suchen in:"));
        choose(languages, kLanguageEnglish - 1);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Look in:"));
    }

    // A message box belongs to the dialog that raised it: it waits on that window only and
    // opens centred over it, where a window manager keeps it with its dialog.
    void messageBoxOpensOverItsDialog() {
        const auto dialog = open(Camera, 4);
        dialog->move(40, 60);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        MessageBoxSink sink(m_test.session);
        QWidget* shown = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        QPoint centre;
        QTimer::singleShot(0, dialog.get(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->parentWidget();
            modality = box->windowModality();
            centre = box->geometry().center();
            box->accept();
        });
        sink.show(dialog.get(), QStringLiteral("Kamera"));
        QCOMPARE(shown, dialog.get());
        QCOMPARE(modality, Qt::WindowModal);
        QVERIFY2((centre - dialog->geometry().center()).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("box centre %1,%2, dialog centre %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(dialog->geometry().center().x())
                                .arg(dialog->geometry().center().y())));
    }

    // A question asked by a field inside a dialog is asked over the dialog's window.
    void questionBelongsToTheWindow() {
        const auto dialog = open(Camera, 4);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        MessageBoxSink sink(m_test.session);
        QWidget* shown = nullptr;
        QTimer::singleShot(0, dialog.get(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->parentWidget();
            box->reject();
        });
        QVERIFY(!sink.confirm(folderField(*dialog), QStringLiteral("?"), QStringLiteral("Yes")));
        QCOMPARE(shown, dialog.get());
    }
};

QTEST_MAIN(TestInterfaceLanguage)
#include "test_interface_language.moc"
