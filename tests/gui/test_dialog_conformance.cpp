// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/settings_dialog_factory.h"
#include "common/catalogue.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/dialog_kinds.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/write_faults.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// What every settings dialog owes its users, checked the same way for every dialog the main
// window opens, for every model: Tab follows reading order, every control has a name of its
// own for screen readers, no text is missing in any language (in every network mode), Escape,
// Exit and Enter on Exit leave without writing, Enter in a field generates and keeps the window,
// a missing folder or a card that refuses the file leaves the card as it was, F1 opens the
// About box, and a full field beeps and names its limit at the key it refuses. That each
// setting is written as velltarn writes it is test_conformance's part.
class TestDialogConformance : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    // Every dialog the main window can open; model 0 (no model stored yet) opens them too.
    // With `allLanguages`, each in every interface language.
    static void addDialogRows(bool allLanguages = false) {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("language");
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : modelsWithDialog(kind)) {
                if (!allLanguages) {
                    QTest::addRow("%s, model %d", kindName(kind), model)
                        << kind << model << kLanguageEnglish;
                    continue;
                }
                for (int language = 1; language <= kLanguageCount; ++language)
                    QTest::addRow("%s, model %d, language %d", kindName(kind), model, language)
                        << kind << model << language;
            }
        }
    }

    // The dialog as the main window opens it.
    std::unique_ptr<QDialog> open(int kind, int model) {
        auto dialog = createSettingsDialog(setupChoice(kind), model, m_test.services());
        dialog->show();
        return dialog;
    }

    // The buttons that write: Generate, and the camera's Default.
    static void addWritingButtonRows(int kind, int model) {
        QTest::addRow("%s, model %d, Generate", kindName(kind), model)
            << kind << model << generateId(kind);
        if (kind == Camera)
            QTest::addRow("%s, model %d, Default", kindName(kind), model)
                << kind << model << CameraControlIds{}.defaultButton;
    }

    // Types "1" into `field` until it takes no more (or a hundred times); what is wrong with
    // how it told, or an empty text. `limitedFields` counts the fields that had a limit.
    QString typingLimitProblem(QLineEdit* field, int& limitedFields) {
        const bool locked = field->isReadOnly();
        field->setReadOnly(false);
        const auto relock = qScopeGuard([&] { field->setReadOnly(locked); });
        field->clear();
        const QString description = field->accessibleDescription();
        constexpr int kMostTyped = 100;
        QSignalSpy edits(field, &QLineEdit::textEdited);
        for (int typed = 0; typed < kMostTyped; ++typed) {
            const QString before = field->text();
            const int beeps = m_test.beeper.beeps;
            edits.clear();
            QTest::keyClick(field, Qt::Key_1);
            // A key taken may be corrected by the field's rule (a number above the range).
            if (!edits.isEmpty()) {
                if (m_test.beeper.beeps != beeps)
                    return QStringLiteral("beeped at a key it took");
                continue;
            }
            ++limitedFields;
            if (field->text() != before)
                return QStringLiteral("changed its text on the key it refused");
            if (m_test.beeper.beeps != beeps + 1)
                return QStringLiteral("refused a key with %1 beeps")
                    .arg(m_test.beeper.beeps - beeps);
            const QString note =
                QStringLiteral("This field takes at most %1 characters.").arg(before.size());
            if (!field->accessibleDescription().startsWith(note))
                return QStringLiteral("describes itself as \"%1\"")
                    .arg(field->accessibleDescription());
            if (!shownNote(field).startsWith(note))
                return QStringLiteral("shows the note \"%1\"").arg(shownNote(field));
            QTest::keyClick(field, Qt::Key_Backspace);
            if (field->accessibleDescription() != description || !shownNote(field).isEmpty())
                return QStringLiteral("kept the note after an edit");
            return QString();
        }
        return QString();
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    void tabFollowsReadingOrder_data() { addDialogRows(); }
    void tabFollowsReadingOrder() {
        QFETCH(int, kind);
        QFETCH(int, model);
        const auto dialog = open(kind, model);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QString problem = tabOrderProblem(*dialog);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void everyControlHasItsOwnName_data() { addDialogRows(); }
    void everyControlHasItsOwnName() {
        QFETCH(int, kind);
        QFETCH(int, model);
        const auto dialog = open(kind, model);
        const QString problem = namingProblem(*dialog);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // As a screen reader on Linux hears them, in every language and network mode: each list
    // and field by its label, never by its value alone.
    void everyListAndFieldIsLabelled_data() { addDialogRows(true); }
    void everyListAndFieldIsLabelled() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, language);
        useInterfaceLanguage(m_test, language);
        const auto dialog = open(kind, model);
        const QString problem = problemInEveryMode(*dialog, screenReaderProblem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void everyLanguageIsComplete_data() { addDialogRows(true); }
    void everyLanguageIsComplete() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, language);
        useInterfaceLanguage(m_test, language);
        const auto dialog = open(kind, model);
        const QString problem = problemInEveryMode(*dialog, missingTextProblem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Every field that stops taking keys at a length limit says so: the key it refuses beeps
    // once and shows a note by the field, also to screen readers, that names how many
    // characters it takes; keys it takes are silent. A field locked until another choice opens
    // it is opened for the moment, so that each field of each window (in each network mode) is
    // typed into until it is full.
    void aFullFieldBeepsAndNamesItsLimit_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : oneModelPerDialog(kind))
                QTest::addRow("%s, model %d", kindName(kind), model) << kind << model;
        }
    }
    void aFullFieldBeepsAndNamesItsLimit() {
        QFETCH(int, kind);
        QFETCH(int, model);
        const auto dialog = open(kind, model);
        int limitedFields = 0;
        const auto check = [&](QWidget& window) {
            for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
                const QString problem = typingLimitProblem(field, limitedFields);
                if (!problem.isEmpty())
                    return QStringLiteral("%1: %2").arg(field->objectName(), problem);
            }
            return QString();
        };
        const QString problem = problemInEveryMode(*dialog, check);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(limitedFields > 0);
    }

    // Leaving never writes: Escape, a click on Exit, and Enter while Exit has the focus.
    void escapeAndExitLeaveWithoutWriting_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("way");
        const char* const ways[] = {"Escape", "Exit", "Enter on Exit"};
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : modelsWithDialog(kind)) {
                for (int way = 0; way < 3; ++way)
                    QTest::addRow("%s, model %d, %s", kindName(kind), model, ways[way])
                        << kind << model << way;
            }
        }
    }
    void escapeAndExitLeaveWithoutWriting() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, way);
        const auto dialog = open(kind, model);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        folderField(*dialog)->setText(m_card.path());
        // Everything Generate would need, so that a Generate by mistake would show.
        for (const DialogEntry& entry : requiredEntries(kind))
            QVERIFY(perform(*dialog, entry));
        auto* exit = dialog->findChild<QPushButton*>(QStringLiteral("2"));
        if (way == 0) {
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        } else if (way == 1) {
            press(exit);
        } else {
            exit->setFocus();
            pressKey(exit, Qt::Key_Return);
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(QDir(m_card.path()).entryList(QDir::Files).isEmpty());
    }

    // Enter in a list or a field means Generate; the window stays open for the next card.
    void enterInAFieldGenerates_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("key");
        // A list, a text field where the form has one, a number field, and the folder.
        const std::pair<int, QStringList> keys[] = {
            {Camera, {"mode", "interval", "folder"}},
            {Mms, {"country", "email", "pictures-per-day", "folder"}},
            {Smtp, {"country", "recipient", "pictures-per-day", "folder"}}};
        for (const auto& [kind, fields] : keys) {
            for (int model : oneModelPerDialog(kind)) {
                for (const QString& key : fields)
                    QTest::addRow("%s, model %d, %s", kindName(kind), model, qPrintable(key))
                        << kind << model << key;
            }
        }
    }
    void enterInAFieldGenerates() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QString, key);
        const auto dialog = openOnCard(kind, model, m_test.services(), m_card.path());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        for (const DialogEntry& entry : requiredEntries(kind))
            QVERIFY(perform(*dialog, entry));
        QWidget* field = fieldControl(*dialog, key);
        QVERIFY(field);
        field->setFocus();
        pressKey(field, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_card.file(fileName(kind)).size(), writtenFileSize(kind));
    }

    // A folder that does not exist is named in the message and not made.
    void missingFolderWritesNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("button");
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : modelsWithDialog(kind))
                addWritingButtonRows(kind, model);
        }
    }
    void missingFolderWritesNothing() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, button);
        const QString missing = QDir(m_card.path()).filePath(QStringLiteral("no-card"));
        const auto dialog = openOnCard(kind, model, m_test.services(), missing);
        for (const DialogEntry& entry : requiredEntries(kind))
            QVERIFY(perform(*dialog, entry));
        press(dialog->control<QPushButton>(button));
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY(m_test.messages.texts.first().contains(QDir::toNativeSeparators(missing)));
        QVERIFY(!QFileInfo::exists(missing));
    }

    // A card that takes no more bytes: the button says so, claims no success and leaves the
    // file already on the card as it was.
    void aRefusedWriteKeepsTheOldFile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("button");
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : oneModelPerDialog(kind))
                addWritingButtonRows(kind, model);
        }
    }
    void aRefusedWriteKeepsTheOldFile() {
        if (!FileSizeLimit::isAvailable())
            QSKIP(kNoFileSizeLimit);
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, button);
        const QByteArray old = QByteArray::fromHex("ffffffff");
        {
            QFile file(QDir(m_card.path()).filePath(fileName(kind)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        const auto dialog = openOnCard(kind, model, m_test.services(), m_card.path());
        for (const DialogEntry& entry : requiredEntries(kind))
            QVERIFY(perform(*dialog, entry));
        {
            const FileSizeLimit limit(30);
            press(dialog->control<QPushButton>(button));
        }
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY2(m_test.messages.texts.first().contains(QStringLiteral("could not be written")),
                 qPrintable(m_test.messages.texts.first()));
        QCOMPARE(m_card.file(fileName(kind)), old);
    }

    // F1 opens the About box over the dialog, wherever the focus is, and the dialog stays as
    // it was behind it.
    void f1OpensTheAboutBox_data() { addDialogRows(); }
    void f1OpensTheAboutBox() {
        QFETCH(int, kind);
        QFETCH(int, model);
        const auto dialog = open(kind, model);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        folderField(*dialog)->setText(m_card.path());
        folderField(*dialog)->setFocus();
        QString title;
        QWidget* owner = nullptr;
        // Closes the About box once its modal loop runs; scoped to this test, so a key that
        // opens nothing leaves no timer behind.
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || box == dialog.get())
                return;
            title = box->windowTitle();
            owner = box->parentWidget();
            box->accept();
        });
        closer.start(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCoreApplication::processEvents();
        QCOMPARE(title, QStringLiteral("About Setup"));
        QCOMPARE(owner, dialog.get());
        QVERIFY(dialog->isVisible());
        QVERIFY(QDir(m_card.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestDialogConformance)
#include "test_dialog_conformance.moc"
