// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_layout.h"
#include "camera/menu_file.h"
#include "camera/ui/camera_dialog.h"
#include "common/catalogue.h"
#include "common/loading_messages.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "gui/status_line.h"
#include "mms/ui/mms_control_ids.h"
#include "mms/ui/mms_dialog.h"
#include "smtp/ui/smtp_control_ids.h"
#include "smtp/ui/smtp_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The Load button of every settings dialog: a file written for the dialog's model comes back
// into the window whole (values, lists, locks) so that Generate writes it again byte for byte;
// any other file changes nothing in the window and the user is told why.
class TestLoadFromCard : public QObject {
    Q_OBJECT

    TestServices m_test;
    // Each test reads and writes this one folder: open() hands its path to the dialog, while
    // putOnCard() and cardPath() build file names in it. What a row leaves there would reach the
    // next one if init() did not clear it.
    TestCard m_card;

    // What the window's status line says, whole, as a screen reader hears it.
    static QString statusSaid(SettingsDialog& dialog) {
        // The accessible name is compared and not text(), because it carries the whole message;
        // where the tests look at text(), they ask just whether it is empty.
        return dialog.findChild<StatusLine*>()->accessibleName();
    }

    // The caller owns the dialog, which this helper does not show itself. Tests that depend on
    // focus, visibility or window size call show() and wait for the exposure themselves.
    std::unique_ptr<SettingsDialog> open(int kind, int model) {
        return openOnCard(kind, model, m_test.services(), m_card.path());
    }

    // Comparing the count write() returns with the size catches a short write. The file closes
    // when the helper returns, so the bytes are complete before a dialog reads them. A failed
    // check here leaves the helper alone: the row is marked failed, but the calling test runs on.
    void putOnCard(const QString& name, const QByteArray& bytes) {
        QFile file(QDir(m_card.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Messages quote the path with the platform's own separators, so the expected texts must be
    // built the same way. QFile::remove takes this form as well.
    QString cardPath(int kind) const {
        return QDir::toNativeSeparators(QDir(m_card.path()).filePath(fileName(kind)));
    }

    // Buttons are found by object name, which is the control's number as text; loadId() and
    // generateId() give the numbers.
    static void click(QWidget& dialog, int id) {
        press(dialog.findChild<QPushButton*>(QString::number(id)));
    }

    // What the window shows: every field's text and whether it takes typing or masks its text,
    // every list's entries, selection and state, every toggle.
    static QStringList shown(QWidget& dialog) {
        // One line per widget, starting with its object name, so two snapshots can be compared as
        // plain lists and a difference points at the control. Flags are written as 0 or 1 and the
        // echo mode as its enum number, so a field that merely loses its mask already gives
        // another snapshot.
        QStringList state;
        for (const auto* edit : dialog.findChildren<QLineEdit*>())
            state << QStringLiteral("%1 \"%2\" read-only %3 echo %4 enabled %5")
                         .arg(edit->objectName(), edit->text())
                         .arg(edit->isReadOnly())
                         .arg(edit->echoMode())
                         .arg(edit->isEnabled());
        for (const auto* list : dialog.findChildren<QComboBox*>())
            state << QStringLiteral("%1 [%2] %3 enabled %4")
                         .arg(list->objectName(), listEntries(list).join(QLatin1Char('|')))
                         .arg(list->currentIndex())
                         .arg(list->isEnabled());
        for (const auto* toggle : dialog.findChildren<QCheckBox*>())
            state << QStringLiteral("%1 %2").arg(toggle->objectName()).arg(toggle->isChecked());
        // The order in which findChildren() meets the widgets must not matter, since snapshots of
        // two separate dialogs are compared too.
        state.sort();
        return state;
    }

    // The shared rows of the tests that need one representative model per dialog kind. The casts
    // to int matter: QFETCH(int, kind) needs a column holding exactly that type.
    static void addKindRows() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::newRow("camera") << int(Camera) << 2;
        QTest::newRow("MMS") << int(Mms) << 4;
        QTest::newRow("e-mail") << int(Smtp) << 4;
    }

  private Q_SLOTS:
    // Runs before each data row. removeRecursively() deletes the card folder itself and not just
    // its contents, so mkpath() has to follow. A leftover from an earlier row, such as the folder
    // made under the settings file's name, would otherwise stop putOnCard() from opening its file.
    void init() {
        startAfresh(m_test);
        QDir(m_card.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_card.path()));
    }

    // Every model and dialog kind: the file velltarn wrote, loaded into a fresh window and
    // generated again, is the same file, every byte (the test clock is velltarn's --clock).
    void loadThenGenerateWritesTheSameFile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("settings");
        // Model numbers start at 1 and include kModelCount. Camera settings exist for each of
        // them, whereas the two loops below skip models whose table entry has no MMS or e-mail.
        for (int model = 1; model <= kModelCount; ++model)
            QTest::addRow("camera, %s", modelInfo(model).listEntry)
                << int(Camera) << model << cameraSettings(model);
        for (int model = 1; model <= kModelCount; ++model) {
            if (!modelInfo(model).mmsEnabled)
                continue;
            // Both network modes get a row, because a Manual file has to bring back typed network
            // values and an Auto file must be reproduced although those fields stay empty in the
            // window.
            QTest::addRow("MMS Manual, %s", modelInfo(model).listEntry)
                << int(Mms) << model << mmsManualSettings(model);
            QTest::addRow("MMS Auto, %s", modelInfo(model).listEntry)
                << int(Mms) << model << mmsAutoSettings(model);
        }
        for (int model = 1; model <= kModelCount; ++model) {
            if (!modelInfo(model).smtpEnabled)
                continue;
            QTest::addRow("e-mail Manual, %s", modelInfo(model).listEntry)
                << int(Smtp) << model << smtpManualSettings(model);
            QTest::addRow("e-mail Auto, %s", modelInfo(model).listEntry)
                << int(Smtp) << model << smtpAutoSettings(model);
        }
    }
    void loadThenGenerateWritesTheSameFile() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QStringList, settings);
        // The expected bytes come from the command line and not from a dialog, so a mistake that
        // Load and Generate share cannot cancel itself out.
        const QByteArray written = commandLineFile(kind, model, settings);
        // Checked first because an empty file on the card would be refused as damaged, and the row
        // would then fail in a misleading place.
        QVERIFY(!written.isEmpty());
        putOnCard(fileName(kind), written);
        const auto dialog = open(kind, model);
        // Taken before Load so that the comparison below proves the settings differ from the
        // opening state. Without that, a Load that did nothing could pass for settings equal to
        // the defaults.
        const QStringList opening = shown(*dialog);

        click(*dialog, loadId(kind));
        QCOMPARE(m_test.messages.texts, QStringList());
        QCOMPARE(statusSaid(*dialog), loadedText(cardPath(kind), kLanguageEnglish));
        QVERIFY(shown(*dialog) != opening);

        // Generate writes the file anew, from the window alone.
        QVERIFY(QFile::remove(cardPath(kind)));
        click(*dialog, generateId(kind));
        // Load added no message, so this single one comes from Generate. It may be a confirmation
        // or a refusal; the comparison of the bytes decides.
        QCOMPARE(m_test.messages.texts.size(), 1);
        QCOMPARE(m_card.file(fileName(kind)), written);
    }

    // Whatever keeps a file from loading, the window stays as it was, down to a folder typed
    // but not yet used, and the user reads why.
    void aRefusedFileChangesNothing_data() {
        // The situation column is both part of the row's name and the switch the test uses to
        // prepare the card or the folder, so its strings must match the comparisons there exactly.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message"); // <file>: the file, <folder>: the folder typed
        const std::tuple<int, int, const char*> dialogs[] = {
            {Camera, 2, "camera"}, {Mms, 4, "MMS"}, {Smtp, 4, "e-mail"}};
        for (const auto& [kind, model, name] : dialogs) {
            const QString file = fileName(kind);
            // Adds one situation for the dialog of the current pass. The placeholders stay in the
            // message, because the card's path is filled in by the test itself.
            const auto row = [&](const char* situation, const QString& message) {
                QTest::addRow("%s, %s", name, situation) << kind << model << situation << message;
            };
            row("no file", "There is no " + file +
                               " in the folder \"<folder>\", so there are no settings to load.");
            row("a folder under the name",
                "\"<file>\" cannot be read: it is a folder or a device, not a file.");
            // An empty file is reported by its size, like a truncated one: the camera's file must
            // have 60 bytes and the other two 720.
            row("empty", "\"<file>\" is damaged: it has 0 bytes, but a " + file + " has " +
                             QString::number(kind == Camera ? 60 : 720) + ". Nothing was loaded.");
            // The test chops one byte off a valid file, so 60 becomes 59 and 720 becomes 719; a
            // single missing byte must already be refused.
            row("truncated", "\"<file>\" is damaged: it has " +
                                 QString::number(kind == Camera ? 59 : 719) + " bytes, but a " +
                                 file + " has " + QString::number(kind == Camera ? 60 : 720) +
                                 ". Nothing was loaded.");
            // The length stays right here, so the size check passes and the checksum has to notice
            // the change.
            row("a flipped bit",
                "\"<file>\" is damaged: its checksum does not match its contents, so "
                "the camera would not read it either. Nothing was loaded.");
            // Byte 59 is overwritten, which for the camera's 60-byte file is the last one. The
            // length is still right, and the expected message is the general one and not the
            // checksum's.
            row("no line end", "\"<file>\" is not a valid " + file + " file. Nothing was loaded.");
            // In this row and the next a valid file lies on the card; only the folder field is
            // wrong, so the message must speak of the folder and not of the file.
            row("no folder chosen", "No folder is chosen. Please choose the card's folder first.");
            row("folder gone", "The folder \"<folder>\" does not exist. Please check that the card "
                               "is inserted and choose its folder again.");
        }
        // For files of the right kind in which one setting has a value the open model lacks. The
        // message names that setting, so each row also checks that the right one is blamed.
        const auto otherModel = [](const QString& setting) {
            return "\"<file>\" was written for another camera model: its setting \"" + setting +
                   "\" does not fit this model. Choose the camera's model in the main window "
                   "first. Nothing was loaded.";
        };
        // Model 1's file is loaded into model 2's window. This message names no single setting,
        // unlike the rows that use otherModel().
        QTest::newRow("camera, a standard camera's file")
            << int(Camera) << 2 << "another family"
            << "\"<file>\" was written for another camera model: it holds settings this model does "
               "not have. Choose the camera's model in the main window first. Nothing was loaded.";
        // The file is written for model 15 with a video size of 320x240 and loaded into model 1's
        // window, so the refusal must name the size.
        QTest::newRow("camera, a video size the model lacks")
            << int(Camera) << 1 << "another model" << otherModel("Video Size");
        QTest::newRow("camera, factory settings") << int(Camera) << 2 << "factory"
                                                  << "\"<file>\" holds the command that resets the "
                                                     "camera to its factory settings; it has "
                                                     "no settings to load.";
        // Model 1 writes the status qvga and model 5's window has to refuse it, naming the Status
        // setting.
        QTest::newRow("MMS, QVGA of a four-entry Status list")
            << int(Mms) << 5 << "another model" << otherModel("MMS Status");
        // The name on the card is right but the content belongs to the other dialog, so the kind
        // must be recognised from the bytes and not from the file name.
        QTest::newRow("MMS, an e-mail file's content")
            << int(Mms) << 4 << "another kind"
            << "\"<file>\" holds the settings of a smtp.dat, not of a setup.dat. Nothing was "
               "loaded.";
        // Here model 4's file meets model 3's window; the setting to be named is the status again.
        QTest::newRow("e-mail, the full dialog's file")
            << int(Smtp) << 3 << "another model" << otherModel("Smtp Status");
        QTest::newRow("e-mail, an MMS file's content")
            << int(Smtp) << 4 << "another kind"
            << "\"<file>\" holds the settings of a setup.dat, not of a smtp.dat. Nothing was "
               "loaded.";
    }
    void aRefusedFileChangesNothing() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QString, situation);
        QFETCH(QString, message);
        const QString name = fileName(kind);
        // Each row starts from a file that fits its own model, so the change made below is the
        // sole reason for the refusal.
        const QByteArray valid = commandLineFile(kind, model,
                                                 kind == Camera ? cameraSettings(model)
                                                 : kind == Mms  ? mmsManualSettings(model)
                                                                : smtpManualSettings(model));
        QVERIFY(!valid.isEmpty());
        // Situations about the folder keep the valid bytes. The branches for "another model"
        // depend on their order: camera and MMS are tested with their kind first, so the last one
        // is left with e-mail.
        QByteArray onCard = valid;
        if (situation == QLatin1String("empty"))
            onCard.clear();
        else if (situation == QLatin1String("truncated"))
            onCard.chop(1);
        else if (situation == QLatin1String("a flipped bit"))
            onCard[20] = char(onCard[20] ^ 0x04);
        else if (situation == QLatin1String("no line end"))
            onCard[59] = 'x';
        else if (situation == QLatin1String("another family"))
            onCard = commandLineFile(Camera, 1, {});
        else if (situation == QLatin1String("another model") && kind == Camera)
            onCard = commandLineFile(Camera, 15, {"video-size=320x240"});
        else if (situation == QLatin1String("another model") && kind == Mms)
            onCard = commandLineFile(Mms, 1, {"status=qvga", "phone=01701234"});
        else if (situation == QLatin1String("another model"))
            onCard = commandLineFile(Smtp, 4, smtpManualSettings(4));
        else if (situation == QLatin1String("factory"))
            onCard = factoryMenuBytes();
        else if (situation == QLatin1String("another kind"))
            onCard = commandLineFile(kind == Mms ? Smtp : Mms, 4,
                                     kind == Mms ? smtpManualSettings(4) : mmsManualSettings(4));
        // A null array would mean that no file was produced for the row. The empty situation is
        // exempt because clear() makes the array null on purpose.
        QVERIFY(!onCard.isNull() || situation == QLatin1String("empty"));
        if (situation == QLatin1String("a folder under the name"))
            QVERIFY(QDir(m_card.path()).mkdir(name));
        else if (situation != QLatin1String("no file"))
            putOnCard(name, onCard);

        // Opened after the card is prepared, so that the dialog finds the same card from its
        // opening until Load is pressed.
        const auto dialog = open(kind, model);
        // Not where the dialog opens: a list chosen, and a folder set but not typed, so that a
        // window that showed its values again would give itself away.
        choose(qobject_cast<QComboBox*>(fieldControl(*dialog, QStringLiteral("mode"))), 1);
        // For "folder gone" the path points at a subfolder that was never created; the card folder
        // itself remains, with its valid file in it.
        QString folder = m_card.path();
        if (situation == QLatin1String("no folder chosen"))
            folder.clear();
        else if (situation == QLatin1String("folder gone"))
            folder = QDir(m_card.path()).filePath(QStringLiteral("gone"));
        folderField(*dialog)->setText(folder);
        // Whatever was said while the window was being set up must not count, since the list is
        // compared below with exactly one message.
        m_test.messages.texts.clear();
        // Taken after the list was chosen and the folder set, so these unsaved changes are part of
        // what a refused Load has to leave alone.
        const QStringList before = shown(*dialog);

        click(*dialog, loadId(kind));
        // Puts the real paths into the fetched copy of the message. A text without a placeholder,
        // such as the one for no chosen folder, passes through unchanged.
        message.replace(QLatin1String("<file>"), cardPath(kind));
        message.replace(QLatin1String("<folder>"), QDir::toNativeSeparators(folder));
        QCOMPARE(m_test.messages.texts, QStringList{message});
        QCOMPARE(shown(*dialog), before);
        // Loading must not alter the card either. The two excepted situations have no regular file
        // under the name to compare with.
        if (situation != QLatin1String("a folder under the name") &&
            situation != QLatin1String("no file"))
            QCOMPARE(m_card.file(name), onCard);
    }

    // Loading sets the locks the values call for, whatever the window locked before.
    void locksFollowTheLoadedValues_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("before"); // a list to choose first: "key=index"
        QTest::addColumn<QStringList>("locks");
        // The window first moves timer 2's list to entry 1, but the file switches on timer 1
        // alone. Timer 2's start must therefore end up locked, which fails if a lock from before
        // the Load survives.
        QTest::newRow("camera, timer 1 on, time lapse off")
            << int(Camera) << 2 << QStringList{"timer1=on", "serial-number=on"} << "timer2=1"
            << QStringList{"timer1-start=open", "timer1-stop=open", "timer2-start=locked",
                           "time-lapse-period=locked", "serial=open"};
        QTest::newRow("camera, wireless password on")
            << int(Camera) << 14 << QStringList{"wireless-password-switch=on"} << ""
            << QStringList{"wireless-password=open", "timer1-start=locked"};
        QTest::newRow("MMS, Manual mode") << int(Mms) << 3 << mmsManualSettings(3) << ""
                                          << QStringList{"url=open", "password=open", "email=open",
                                                         "recipient2=open", "recipient3=open"};
        // The file gives the phone and no further recipient: recipient2 is open for typing while
        // recipient3 stays locked. With the fuller settings of the row above, both are open.
        QTest::newRow("MMS, Manual mode with one recipient")
            << int(Mms) << 3 << QStringList{"mode=manual",     "url=http://mms.example.net/",
                                            "apn=mms.example", "gateway=10.0.0.1",
                                            "port=8080",       "phone=01701234"}
            << "" << QStringList{"url=open", "recipient2=open", "recipient3=locked"};
        QTest::newRow("MMS, Auto mode")
            << int(Mms) << 3 << QStringList{"phone=01701234", "country=2"} << "mode=1"
            << QStringList{"url=locked", "apn=locked", "email=open", "recipient2=open"};
        // The file says Manual mode and carries network values, yet the url must be locked: the
        // status sms outranks the mode when the locks are set.
        QTest::newRow("MMS, Manual mode under the SMS rules")
            << int(Mms) << 3
            << QStringList{"mode=manual",     "status=sms",       "url=http://mms.example.net/",
                           "apn=mms.example", "gateway=10.0.0.1", "port=8080",
                           "phone=01701234"}
            << "mode=1" << QStringList{"url=locked", "email=locked"};
        QTest::newRow("e-mail, Manual mode")
            << int(Smtp) << 4 << smtpManualSettings(4) << ""
            << QStringList{"apn=open", "gprs-password=open", "server=open"};
        QTest::newRow("e-mail, Auto mode")
            << int(Smtp) << 4 << smtpAutoSettings(4) << "mode=1"
            << QStringList{"apn=locked", "gprs-password=locked", "server=open"};
    }
    void locksFollowTheLoadedValues() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QStringList, settings);
        QFETCH(QString, before);
        QFETCH(QStringList, locks);
        putOnCard(fileName(kind), commandLineFile(kind, model, settings));
        const auto dialog = open(kind, model);
        // Puts the window into a state the file contradicts. "timer2=1" is split at the equals
        // sign into the key timer2 and the entry index 1; an empty string leaves the window as it
        // opened.
        if (!before.isEmpty())
            choose(qobject_cast<QComboBox*>(fieldControl(*dialog, before.section('=', 0, 0))),
                   before.section('=', 1).toInt());
        folderField(*dialog)->setText(m_card.path());
        click(*dialog, loadId(kind));
        QCOMPARE(m_test.messages.texts, QStringList());
        QVERIFY2(statusSaid(*dialog).startsWith("Settings loaded"),
                 qPrintable(statusSaid(*dialog)));
        for (const QString& lock : locks) {
            const QString key = lock.section('=', 0, 0);
            QWidget* control = fieldControl(*dialog, key);
            QVERIFY2(control, qPrintable(key));
            const auto* edit = qobject_cast<QLineEdit*>(control);
            // A locked text field is read-only but can still be enabled, so isEnabled() would
            // report it as open. Lists and other controls are locked by being disabled.
            const bool open = edit ? !edit->isReadOnly() : control->isEnabled();
            // The state is written back in the row's own form, for example "url=locked", so that a
            // failure names the field along with both states.
            QCOMPARE(QStringLiteral("%1=%2").arg(key, QLatin1String(open ? "open" : "locked")),
                     lock);
        }
    }

    // The network values Auto mode takes from the directory stay out of the window, as after
    // choosing the operator by hand; the typed ones of Manual mode come back, passwords masked.
    void fieldsShowWhatTheUserTyped_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("fields"); // key=text, "*" in front: masked
        QTest::newRow("MMS, Manual mode")
            << int(Mms) << 4 << mmsManualSettings(4)
            << QStringList{"url=http://mms.example.net/", "*password=s3cret",
                           "recipient3=warden@example.org", "phone=+4917012345"};
        // An expectation such as "url=" stands for an empty field. The password must be empty and
        // still masked, so Auto mode may not turn the masking off.
        QTest::newRow("MMS, Auto mode") << int(Mms) << 4 << mmsAutoSettings(4)
                                        << QStringList{"url=", "*password=", "phone=01701234"};
        QTest::newRow("e-mail, Manual mode")
            << int(Smtp) << 4 << smtpManualSettings(4)
            << QStringList{"apn=internet.example", "*gprs-password=gprs-secret",
                           "*sender-password=mail-secret", "recipient=ranger@example.org"};
        QTest::newRow("e-mail, Auto mode")
            << int(Smtp) << 4 << smtpAutoSettings(4)
            << QStringList{"apn=", "*gprs-password=", "*sender-password=mail-secret"};
    }
    void fieldsShowWhatTheUserTyped() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, fields);
        putOnCard(fileName(kind), commandLineFile(kind, model, settings));
        const auto dialog = open(kind, model);
        click(*dialog, loadId(kind));
        // Taken by value because the leading star is cut off before the key is read.
        for (QString field : fields) {
            const bool masked = field.startsWith(QLatin1Char('*'));
            if (masked)
                field.remove(0, 1);
            auto* edit = qobject_cast<QLineEdit*>(fieldControl(*dialog, field.section('=', 0, 0)));
            QVERIFY2(edit, qPrintable(field));
            // Takes everything after the first equals sign, so a value that contains one itself is
            // compared whole, and "apn=" yields an empty text.
            QCOMPARE(edit->text(), field.section('=', 1));
            // Works in both directions: a field marked with a star must be masked, and one without
            // it must show its text.
            QCOMPARE(edit->echoMode() == QLineEdit::Password, masked);
        }
    }

    // The clock is no setting and the camera language and display mode belong to the program:
    // after loading a file of another time and language, Generate writes the clock the window
    // captured (or the one typed into the B450's) and the program's language.
    void clockAndCameraLanguageStayTheWindows_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("typedClock"); // into the B450's clock field before loading
        QTest::addColumn<QString>("shownClock"); // after loading, in the file's date format
        QTest::addColumn<QString>("clockWritten");
        QTest::newRow("standard") << 1 << ""
                                  << "05/03/2016 14:07:09"
                                  << "2016-03-05T14:07:09";
        QTest::newRow("C140") << 2 << ""
                              << "05/03/2016 14:07:09"
                              << "2016-03-05T14:07:09";
        QTest::newRow("B450") << 13 << ""
                              << "05/03/2016 14:07:09"
                              << "2016-03-05T14:07:09";
        // The clock is typed month first, as 12/24/2019. Loading brings in the file's day-first
        // format, so the same moment is shown as 24/12/2019, and Generate writes 24 December 2019
        // at 08:30.
        QTest::newRow("B450, a clock typed before") << 13 << "12/24/2019 08:30:00"
                                                    << "24/12/2019 08:30:00"
                                                    << "2019-12-24T08:30:00";
    }
    void clockAndCameraLanguageStayTheWindows() {
        QFETCH(int, model);
        QFETCH(QString, typedClock);
        QFETCH(QString, shownClock);
        QFETCH(QString, clockWritten);
        const QStringList settings = cameraSettings(model);
        // The file on the card differs from the window in the very values that must not be taken
        // over: a clock in 2021, camera language 3 and display mode 7.
        putOnCard(QStringLiteral("menu.dat"),
                  commandLineFile(
                      Camera, model, settings,
                      {"--clock", "2021-07-08T09:10:11", "--language", "3", "--tv-mode", "7"}));
        const auto dialog = open(Camera, model);
        auto* clock = qobject_cast<QLineEdit*>(fieldControl(*dialog, QStringLiteral("clock")));
        // Typed before Load, so the row shows that a clock entered by hand outlives the loading of
        // a file.
        if (!typedClock.isEmpty())
            type(clock, typedClock);
        click(*dialog, loadId(Camera));
        QCOMPARE(clock->text(), shownClock);
        click(*dialog, generateId(Camera));
        // The expected file has the same settings and the window's clock but passes neither
        // language nor display mode. If Load had kept the file's 3 or 7, the bytes would differ.
        QCOMPARE(m_card.file(),
                 commandLineFile(Camera, model, settings, {"--clock", clockWritten}));
    }

    // A Load that went well is said in the window's status line, not in a box to press OK on; the
    // line fades after a few seconds and the window keeps its size throughout. A Load refused
    // after it takes the line back and says why in a box.
    void successIsSaidInTheWindowAndFades_data() { addKindRows(); }
    void successIsSaidInTheWindowAndFades() {
        QFETCH(int, kind);
        QFETCH(int, model);
        putOnCard(fileName(kind), commandLineFile(kind, model,
                                                  kind == Camera ? cameraSettings(model)
                                                  : kind == Mms  ? mmsManualSettings(model)
                                                                 : smtpManualSettings(model)));
        const auto dialog = open(kind, model);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The size before any message. It is compared again while the message stands and after it
        // has gone, so a line that stretched the window would be noticed at either point.
        const QSize opening = dialog->size();
        auto* status = dialog->findChild<StatusLine*>();
        // The line is already visible while it has no text, so a message appears in a widget that
        // is there from the start and is not one shown for the occasion.
        QVERIFY(status->isVisible());
        QVERIFY(status->text().isEmpty());

        click(*dialog, loadId(kind));
        const QString said = loadedText(cardPath(kind), kLanguageEnglish);
        QCOMPARE(m_test.messages.texts, QStringList());
        QCOMPARE(status->accessibleName(), said);
        QVERIFY(!status->text().isEmpty());
        QCOMPARE(dialog->size(), opening);
        // Waits up to ten seconds and keeps events running meanwhile, which the fading needs. The
        // test goes on as soon as the text is gone.
        QTRY_VERIFY_WITH_TIMEOUT(status->text().isEmpty(), 10000);
        QCOMPARE(status->accessibleName(), QString());
        QCOMPARE(dialog->size(), opening);

        // A second successful Load puts the message back, so the refusal that follows has
        // something to clear before it would fade by itself.
        click(*dialog, loadId(kind));
        QCOMPARE(status->accessibleName(), said);
        QVERIFY(QFile::remove(cardPath(kind)));
        click(*dialog, loadId(kind));
        // Two loads succeeded without a box, so the one message is the refusal caused by the
        // removed file.
        QCOMPARE(m_test.messages.texts.size(), 1);
        QCOMPARE(status->accessibleName(), QString());
        QVERIFY(status->text().isEmpty());
    }

    // Enter on the focused Load button loads; it does not generate.
    void enterOnLoadLoads_data() { addKindRows(); }
    void enterOnLoadLoads() {
        QFETCH(int, kind);
        QFETCH(int, model);
        const QByteArray written = commandLineFile(kind, model,
                                                   kind == Camera ? cameraSettings(model)
                                                   : kind == Mms  ? mmsManualSettings(model)
                                                                  : smtpManualSettings(model));
        putOnCard(fileName(kind), written);
        const auto dialog = open(kind, model);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QStringList opening = shown(*dialog);
        auto* load = dialog->findChild<QPushButton*>(QString::number(loadId(kind)));
        // The dialog was shown and exposed first because a key press meant for the focused button
        // needs a window that can hold the focus.
        load->setFocus();
        pressKey(load, Qt::Key_Return);
        // Generate would have left a confirmation or a refusal here, so an empty list shows that
        // Enter did not reach it.
        QCOMPARE(m_test.messages.texts, QStringList());
        QCOMPARE(statusSaid(*dialog), loadedText(cardPath(kind), kLanguageEnglish));
        QVERIFY(shown(*dialog) != opening);
        QVERIFY(dialog->isVisible());
    }

    // The window's values as a form, shown whole in another window of the model, give the
    // same window; a value its check refuses gives no form at all.
    void showValuesShowsWhatTakeValuesTook_data() { addKindRows(); }
    void showValuesShowsWhatTakeValuesTook() {
        QFETCH(int, kind);
        QFETCH(int, model);
        putOnCard(fileName(kind), commandLineFile(kind, model,
                                                  kind == Camera ? cameraSettings(model)
                                                  : kind == Mms  ? mmsManualSettings(model)
                                                                 : smtpManualSettings(model)));
        const auto loaded = open(kind, model);
        click(*loaded, loadId(kind));
        // Opened on the same card and for the same model as the first dialog, so the folder and
        // the choices in the lists agree and any difference comes from the values handed over.
        const auto copy = open(kind, model);
        // takeValues() and showValues() belong to the concrete dialogs and not to SettingsDialog,
        // so the type is chosen by kind. The casts are unchecked: the kind has to be the one the
        // dialog was opened with.
        if (kind == Camera)
            showTakenValues<CameraDialog>(*loaded, *copy);
        else if (kind == Mms)
            showTakenValues<MmsDialog>(*loaded, *copy);
        else
            showTakenValues<SmtpDialog>(*loaded, *copy);
        QCOMPARE(shown(*copy), shown(*loaded));
    }

    void takeValuesRefusesWhatGenerateRefuses_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each row goes just over a limit its message states: 75 is above 60, and the 150 of the
        // other rows is above 99.
        QTest::newRow("camera, video length") << int(Camera) << 2 << "video-length"
                                              << "75"
                                              << "Please enter an integer between 1 and 60!";
        QTest::newRow("MMS, pictures per day") << int(Mms) << 4 << "pictures-per-day"
                                               << "150"
                                               << "Please enter an integer between 0 and 99!";
        QTest::newRow("e-mail, pictures per day") << int(Smtp) << 4 << "pictures-per-day"
                                                  << "150"
                                                  << "Please enter an integer between 0 and 99!";
    }
    void takeValuesRefusesWhatGenerateRefuses() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto dialog = open(kind, model);
        qobject_cast<QLineEdit*>(fieldControl(*dialog, field))->setText(text);
        // Starts as true, the outcome the test rejects, so the check below can pass only when a
        // takeValues() call has returned no form.
        bool taken = true;
        if (kind == Camera)
            taken = static_cast<CameraDialog&>(*dialog).takeValues().has_value();
        else if (kind == Mms)
            taken = static_cast<MmsDialog&>(*dialog).takeValues().has_value();
        else
            taken = static_cast<SmtpDialog&>(*dialog).takeValues().has_value();
        QVERIFY(!taken);
        // takeValues() must tell the user itself, once and with the reason, and not merely return
        // nothing.
        QCOMPARE(m_test.messages.texts, QStringList{message});
    }

  private:
    // Kept out of the slots, which Qt Test would run as tests. When there is no form, QVERIFY
    // leaves the helper before the empty optional is dereferenced; the caller's comparison still
    // runs afterwards.
    template <class Dialog> static void showTakenValues(SettingsDialog& from, SettingsDialog& to) {
        const auto form = static_cast<Dialog&>(from).takeValues();
        QVERIFY(form.has_value());
        static_cast<Dialog&>(to).showValues(*form);
    }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestLoadFromCard)
#include "test_load_from_card.moc"
