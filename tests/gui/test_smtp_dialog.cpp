// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalogue.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/record_bytes.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/write_faults.h"
#include "network/operator_directory.h"
#include "records/control_record.h"
#include "records/record_file.h"
#include "smtp/smtp_form.h"
#include "smtp/ui/smtp_control_ids.h"
#include "smtp/ui/smtp_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The e-mail dialogs as a user meets them: what Generate refuses and writes, and how the
// fields follow the mode. Each case runs on the dialog variant it is about; the conformance
// suite runs every model.
class TestSmtpDialog : public QObject {
    Q_OBJECT

    TestServices m_test;
    // One card folder serves every case in the class, so init() requires empty() to return true
    // first; otherwise a file left by an earlier case could pass for one just written.
    TestCard m_card;

    // Scans model numbers upwards from 1 and returns the first with an e-mail dialog of this kind.
    // smtpEnabled is tested before the kind is compared, so the smtp value of a model without the
    // dialog does not count. qFatal() ends the program, which is why no return follows it.
    static int firstModel(SmtpDialogKind kind) {
        for (int model = 1; model <= kModelCount; ++model) {
            if (modelInfo(model).smtpEnabled && modelInfo(model).smtp == kind)
                return model;
        }
        qFatal("no model with this e-mail dialog");
    }

    // Must be the first column a _data function adds, because rows stream their values in column
    // order and begin with this bool. Test bodies fetch it as "full" and turn it into a dialog
    // kind with kindOf().
    static void addVariantColumn() { QTest::addColumn<bool>("full"); }
    static SmtpDialogKind kindOf(bool full) {
        return full ? SmtpDialogKind::Full : SmtpDialogKind::Compact;
    }

    // Finds a text field by its setting key. The result is null when the key has no control or the
    // control is not a line edit, and most callers use it unchecked, so a wrong key crashes the
    // run instead of failing a comparison.
    static QLineEdit* edit(SmtpDialog& dialog, const char* key) {
        return qobject_cast<QLineEdit*>(fieldControl(dialog, QString::fromLatin1(key)));
    }
    // The combo box counterpart of edit(). Here null is also a useful answer:
    // opensWithTheDefaults() uses it to show that the compact dialog has no status list.
    static QComboBox* list(SmtpDialog& dialog, const char* key) {
        return qobject_cast<QComboBox*>(fieldControl(dialog, QString::fromLatin1(key)));
    }
    // Types the text through the type() helper, where generate() uses setText() for the folder.
    // QVERIFY2 returns from this helper alone: with a missing field the failure is recorded, but
    // the calling test carries on with its next line.
    static void enter(SmtpDialog& dialog, const char* key, const QString& text) {
        QLineEdit* field = edit(dialog, key);
        QVERIFY2(field, key);
        type(field, text);
    }
    // The mail values every variant takes, so a case sets only what it is about.
    static void fillMail(SmtpDialog& dialog) {
        // No APN is entered here. Auto mode, in which the dialog opens, keeps that field
        // read-only, so a case that switches to Manual has to supply one itself. It must also
        // switch before calling fillMail(), since a change of mode clears these texts.
        enter(dialog, "server", QStringLiteral("smtp.example.com"));
        enter(dialog, "port", QStringLiteral("25"));
        enter(dialog, "sender", QStringLiteral("camera@example.com"));
        enter(dialog, "sender-password", QStringLiteral("secret"));
        enter(dialog, "recipient", QStringLiteral("ranger@example.org"));
    }
    // Points the dialog at the test card and presses Generate. The folder is set last and replaces
    // whatever a case put there, so the result can be read back through smtpFile().
    void generate(SmtpDialog& dialog) {
        edit(dialog, "folder")->setText(m_card.path());
        press(dialog.control<QPushButton>(SmtpControl::Generate));
    }
    // Gives an empty string when nothing was shown, since last() may not be called on an empty
    // list; a comparison with an expected message then fails normally.
    QString lastMessage() const {
        return m_test.messages.texts.isEmpty() ? QString() : m_test.messages.texts.last();
    }
    // Reads the file back from the card. The cases take an empty result to mean that nothing was
    // written.
    QByteArray smtpFile() const { return m_card.file(QString::fromLatin1(kSmtpFileName)); }

  private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so rows do not
    // see one another's messages or files.
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    void opensWithTheDefaults_data() {
        addVariantColumn();
        QTest::newRow("full") << true;
        QTest::newRow("compact") << false;
    }
    void opensWithTheDefaults() {
        QFETCH(bool, full);
        SmtpDialog dialog(m_test.services(), firstModel(kindOf(full)));
        QCOMPARE(list(dialog, "mode")->currentText(), QStringLiteral("Auto"));
        // The status list belongs to the full dialog alone; for the compact one list() has to
        // return null.
        QCOMPARE(list(dialog, "status") != nullptr, full);
        if (full)
            QCOMPARE(list(dialog, "status")->currentText(), QStringLiteral("VGA"));
        QCOMPARE(list(dialog, "country")->count(), 43);
        // Compares the number stored with the current entry, not its position. Country 0 is the
        // opening choice, and the operator list checked next must be the one belonging to it.
        QCOMPARE(list(dialog, "country")->currentData().toInt(), 0);
        QCOMPARE(listEntries(list(dialog, "operator")), gprsOperatorList(kLanguageEnglish, 0));
        QComboBox* hours = list(dialog, "remote-hour");
        // Hours 0 to 24 make 25 entries, and Off is the 26th. Hour 24 is an entry of its own
        // beside hour 0, found at index 24.
        QCOMPARE(hours->count(), 26);
        QCOMPARE(hours->itemText(24), QStringLiteral("24"));
        QCOMPARE(hours->currentText(), QStringLiteral("Off"));
        QCOMPARE(edit(dialog, "pictures-per-day")->text(), QStringLiteral("0"));
        // The dialog opens in Auto mode, where these three network fields are locked against
        // typing.
        for (const char* key : {"apn", "account", "gprs-password"})
            QVERIFY2(edit(dialog, key)->isReadOnly(), key);
        QCOMPARE(fieldControls(dialog, QStringLiteral("recipient")).size(), 1);
    }

    // The remote-control phone takes a number as people write it and keeps the digits; it
    // takes no more than its 30 characters, refusing the key rather than emptying itself.
    void phoneKeepsWhatIsTyped_data() {
        addVariantColumn();
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        for (bool full : {true, false}) {
            const char* variant = full ? "full" : "compact";
            // The 19 characters typed shrink to 14: spaces, dashes and brackets are dropped, while
            // the leading plus stays along with the digits.
            QTest::addRow("%s, spaces and dashes", variant) << full << "+49 151-2345 (6789)"
                                                            << "+4915123456789";
            // Of 31 fives the last is refused and the first 30 remain.
            QTest::addRow("%s, one past the limit", variant)
                << full << QString(31, QLatin1Char('5')) << QString(30, QLatin1Char('5'));
        }
    }
    void phoneKeepsWhatIsTyped() {
        QFETCH(bool, full);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        SmtpDialog dialog(m_test.services(), firstModel(kindOf(full)));
        enter(dialog, "phone", input);
        QCOMPARE(edit(dialog, "phone")->text(), kept);
        // Dropping or refusing a character happens silently, without a message box.
        QCOMPARE(m_test.messages.texts, QStringList());
    }

    // The mode list stands by its label at its own width, as the other lists do, rather than
    // stretching across the window.
    void modeListStaysByItsLabel_data() {
        addVariantColumn();
        QTest::newRow("full") << true;
        QTest::newRow("compact") << false;
    }
    void modeListStaysByItsLabel() {
        QFETCH(bool, full);
        SmtpDialog dialog(m_test.services(), firstModel(kindOf(full)));
        dialog.show();
        // Widths are compared after the window is exposed, because the layout gives the list its
        // real width when the dialog is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QComboBox* mode = list(dialog, "mode");
        // Allows half as much again as the list asks for. The multiplication comes first because
        // these are integers: a hint of 101 gives 303 / 2 = 151, whereas 3 / 2 on its own would be
        // 1.
        QVERIFY2(mode->width() <= mode->sizeHint().width() * 3 / 2,
                 qPrintable(QStringLiteral("%1 wide, %2 would do")
                                .arg(mode->width())
                                .arg(mode->sizeHint().width())));
        // The second bound is relative to the window: in a dialog 600 wide the list must stay
        // under 200.
        QVERIFY(mode->width() < dialog.width() / 3);
    }

    // Each check of Generate shows its own message, once, and only after the ones before it
    // pass; nothing is written until all pass.
    void generateChecksInOrder_data() {
        addVariantColumn();
        QTest::addColumn<int>("fixed");
        QTest::addColumn<QString>("message");
        // The order of these texts is the order of the checks, and a row's index is the number of
        // checks corrected beforehand. Index 4, for example, applies the first four steps, leaving
        // the sender as "ab", which has no @ and so gives "Email Error(@)".
        const QStringList shared{"GPRS APN",
                                 "Smtp Server",
                                 "Port",
                                 "Please Input Email",
                                 "Email Error(@)",
                                 "Email Error(.)",
                                 "Sender Email Password"};
        // Seven shared checks and four more make 11 rows. The last has index 10, equal to the
        // number of correction steps, and is the one that reaches the phone check.
        const QStringList full = shared + QStringList{"Please Input Email01", "Email01 Error(@)",
                                                      "Email01 Error(.)", "Phone No. Error"};
        // The compact dialog words its recipient messages exactly like the sender's, so rows 4 and
        // 8 expect the same text and differ just in how many steps were applied. Its 10 rows stop
        // at index 9, short of the phone check.
        const QStringList compact =
            shared + QStringList{"Please Input Email", "Email Error(@)", "Email Error(.)"};
        for (int index = 0; index < full.size(); ++index)
            QTest::addRow("full, check %d", index + 1) << true << index << full.at(index);
        for (int index = 0; index < compact.size(); ++index)
            QTest::addRow("compact, check %d", index + 1) << false << index << compact.at(index);
    }
    void generateChecksInOrder() {
        QFETCH(bool, full);
        QFETCH(int, fixed);
        QFETCH(QString, message);
        // Each step corrects one check, in their order; the texts are the shortest accepted.
        const QList<std::pair<const char*, QString>> steps{{"apn", "ab"},
                                                           {"server", "ab"},
                                                           {"port", "25"},
                                                           {"sender", "ab"},
                                                           {"sender", "a@b"},
                                                           {"sender", "a.b@c"},
                                                           {"sender-password", "pw"},
                                                           {"recipient", "rx"},
                                                           {"recipient", "r@x"},
                                                           {"recipient", "r.x@y"}};
        SmtpDialog dialog(m_test.services(), firstModel(kindOf(full)));
        // Manual mode unlocks the APN, the subject of the first check. It has to be chosen before
        // anything is typed, because the switch clears the mail texts.
        choose(list(dialog, "mode"), kManualMode);
        // One character is still too short to count as an address, so the row for "Please Input
        // Email" proves more than a refusal of an empty field; the later step "ab" is the shortest
        // that passes.
        enter(dialog, "sender", QStringLiteral("a"));
        for (int step = 0; step < fixed; ++step)
            enter(dialog, steps.at(step).first, steps.at(step).second);
        // With remote control Off the full dialog still refuses 1 to 4 characters.
        if (fixed == steps.size())
            enter(dialog, "phone", QStringLiteral("123"));
        generate(dialog);
        // Comparing the whole list shows that Generate stopped at the first failing check: a
        // second message would fail the case just as a wrong one would.
        QCOMPARE(m_test.messages.texts, QStringList{message});
        QVERIFY(smtpFile().isEmpty());
    }

    void phoneNumberAndRemoteControl_data() {
        addVariantColumn();
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("accepted");
        // The two dialogs differ when remote control is Off: the full one accepts an empty number
        // or at least 5 characters, the compact one lets even 3 through. With an hour chosen, both
        // refuse fewer than 5.
        const int off = kSmtpRemoteControlOff;
        QTest::newRow("full, Off, empty") << true << off << "" << true;
        QTest::newRow("full, Off, 3 characters") << true << off << "123" << false;
        QTest::newRow("full, Off, 5 characters") << true << off << "12345" << true;
        // Hour 0 is a real choice, not another form of Off, so an empty number is refused.
        QTest::newRow("full, hour 0, empty") << true << 0 << "" << false;
        QTest::newRow("full, hour 0, 4 characters") << true << 0 << "1234" << false;
        QTest::newRow("full, hour 0, 5 characters") << true << 0 << "12345" << true;
        QTest::newRow("compact, Off, 3 characters") << false << off << "123" << true;
        QTest::newRow("compact, hour 24, empty") << false << 24 << "" << false;
        QTest::newRow("compact, hour 3, 4 characters") << false << 3 << "1234" << false;
        QTest::newRow("compact, hour 3, 5 characters") << false << 3 << "12345" << true;
    }
    void phoneNumberAndRemoteControl() {
        QFETCH(bool, full);
        QFETCH(int, hour);
        QFETCH(QString, phone);
        QFETCH(bool, accepted);
        SmtpDialog dialog(m_test.services(), firstModel(kindOf(full)));
        // With the mail values in place and the mode left at Auto, which needs no typed APN, the
        // phone check alone decides the outcome.
        fillMail(dialog);
        choose(list(dialog, "remote-hour"), hour);
        enter(dialog, "phone", phone);
        generate(dialog);
        // Success is reported through the same message list as a refusal, so exactly one message
        // is due either way.
        QCOMPARE(m_test.messages.texts.size(), 1);
        QCOMPARE(lastMessage(), accepted
                                    ? QStringLiteral("SMTP configuration file has been generated")
                                    : QStringLiteral("Phone No. Error"));
        QCOMPARE(smtpFile().size(), accepted ? kRecordFileSize : 0);
    }

    // A switch of mode clears the network and mail texts and keeps the phone number, the
    // picture count and the folder.
    void modeChangeClearsTheMailTexts() {
        SmtpDialog dialog(m_test.services(), firstModel(SmtpDialogKind::Full));
        fillMail(dialog);
        enter(dialog, "phone", QStringLiteral("5550100"));
        enter(dialog, "pictures-per-day", QStringLiteral("7"));
        enter(dialog, "folder", m_card.path());
        // Moves the country off its opening entry, so that finding 0 again at the end shows the
        // list was reset and not merely left alone.
        chooseIndex(list(dialog, "country"), 3);
        choose(list(dialog, "mode"), kManualMode);
        // Manual mode has no use for the operator directory: both lists shrink to the single entry
        // "Other" and the network fields become editable.
        QCOMPARE(listEntries(list(dialog, "country")), QStringList{"Other"});
        QCOMPARE(listEntries(list(dialog, "operator")), QStringList{"Other"});
        for (const char* key : {"apn", "account", "gprs-password"})
            QVERIFY2(!edit(dialog, key)->isReadOnly(), key);
        // These fields were locked until now; they are filled so that the switch back to Auto has
        // something to clear. The server is typed again for the same reason.
        enter(dialog, "apn", QStringLiteral("internet"));
        enter(dialog, "account", QStringLiteral("user"));
        enter(dialog, "gprs-password", QStringLiteral("pass"));
        enter(dialog, "server", QStringLiteral("mail.example.net"));
        choose(list(dialog, "mode"), kAutoMode);
        for (const char* key : {"apn", "account", "gprs-password", "server", "port", "sender",
                                "sender-password", "recipient"})
            QVERIFY2(edit(dialog, key)->text().isEmpty(), key);
        for (const char* key : {"apn", "account", "gprs-password"})
            QVERIFY2(edit(dialog, key)->isReadOnly(), key);
        QCOMPARE(edit(dialog, "phone")->text(), QStringLiteral("5550100"));
        QCOMPARE(edit(dialog, "pictures-per-day")->text(), QStringLiteral("7"));
        QCOMPARE(edit(dialog, "folder")->text(), m_card.path());
        // Back in Auto, both lists are filled from the directory again, as when the dialog opened.
        QCOMPARE(list(dialog, "country")->count(), 43);
        QCOMPARE(list(dialog, "country")->currentData().toInt(), 0);
        QCOMPARE(listEntries(list(dialog, "operator")), gprsOperatorList(kLanguageEnglish, 0));
    }

    // Choosing a country in Auto mode goes with a directory list of operators. In Manual mode the
    // same action must neither refill that list nor disturb the APN the user typed.
    void choosingACountryInManualModeChangesNothing() {
        SmtpDialog dialog(m_test.services(), firstModel(SmtpDialogKind::Compact));
        choose(list(dialog, "mode"), kManualMode);
        enter(dialog, "apn", QStringLiteral("internet"));
        choose(list(dialog, "country"), 0);
        QCOMPARE(listEntries(list(dialog, "operator")), QStringList{"Other"});
        QCOMPARE(edit(dialog, "apn")->text(), QStringLiteral("internet"));
    }

    // Address fields take 40 characters in the full dialog and 32 in the compact one.
    void addressLimits_data() {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("limit");
        for (const char* key : {"sender", "recipient"}) {
            QTest::addRow("full, %s", key) << true << QString::fromLatin1(key) << 40;
            QTest::addRow("compact, %s", key) << false << QString::fromLatin1(key) << 32;
        }
    }
    void addressLimits() {
        QFETCH(bool, full);
        QFETCH(QString, key);
        QFETCH(int, limit);
        SmtpDialog dialog(m_test.services(), firstModel(kindOf(full)));
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid throughout the call to edit().
        QLineEdit* field = edit(dialog, key.toLatin1().constData());
        type(field, QString(limit, QLatin1Char('a')));
        QCOMPARE(field->text().size(), limit);
        // One character too many is refused and the first ones stay: 41 typed in the full dialog
        // leave 40. The change of letter shows that the new text replaced the old.
        type(field, QString(limit + 1, QLatin1Char('b')));
        QCOMPARE(field->text(), QString(limit, QLatin1Char('b')));
    }

    // Unlike the length-limited fields, this one does not keep the part that still fits: 100 turns
    // into 0, not into 10 or 99.
    void picturesAbove99BecomeZero() {
        SmtpDialog dialog(m_test.services(), firstModel(SmtpDialogKind::Full));
        enter(dialog, "pictures-per-day", QStringLiteral("99"));
        QCOMPARE(edit(dialog, "pictures-per-day")->text(), QStringLiteral("99"));
        enter(dialog, "pictures-per-day", QStringLiteral("100"));
        QCOMPARE(edit(dialog, "pictures-per-day")->text(), QStringLiteral("0"));
    }

    // The stored record 0 of the defaults (full) and of Manual mode with 15 pictures (compact).
    void recordZeroBytes_data() {
        addVariantColumn();
        QTest::addColumn<QByteArray>("expected");
        // The 41 filler bytes sit between 9 leading and 10 closing ones, giving a record of 60
        // bytes in both rows.
        const QByteArray filler(41, char(0xFF));
        QTest::newRow("full, defaults")
            << true << hex("FFFFFFFFFFDFEF6EEF") + filler + hex("00000000000100000D0A");
        QTest::newRow("compact, Manual, 15 pictures")
            << false << hex("FFFFF7EFAFDFEFEF6E") + filler + hex("00000000000000000D0A");
    }
    void recordZeroBytes() {
        QFETCH(bool, full);
        QFETCH(QByteArray, expected);
        SmtpDialog dialog(m_test.services(), firstModel(kindOf(full)));
        if (!full) {
            // The mode comes before fillMail() below, because switching afterwards would wipe the
            // mail values and Generate would refuse.
            choose(list(dialog, "mode"), kManualMode);
            enter(dialog, "apn", QStringLiteral("internet"));
            enter(dialog, "pictures-per-day", QStringLiteral("15"));
        }
        fillMail(dialog);
        generate(dialog);
        // Checked before the bytes, so that a refused Generate fails with its message and not with
        // an unhelpful difference from an empty file.
        QCOMPARE(lastMessage(), QStringLiteral("SMTP configuration file has been generated"));
        QCOMPARE(smtpFile().left(kRecordSize).toHex(' '), expected.toHex(' '));
    }

    // Auto mode writes the operator's GPRS values but leaves the locked fields empty.
    void autoModeWritesTheDirectorysValuesOnly() {
        SmtpDialog dialog(m_test.services(), firstModel(SmtpDialogKind::Full));
        fillMail(dialog);
        generate(dialog);
        const QByteArray file = smtpFile();
        // The size is confirmed first because at() below must not be given an index past the end.
        QCOMPARE(file.size(), kRecordFileSize);
        // Country 0 and operator 0, the dialog's untouched choices. The APN record is the second
        // in the file, so its length byte lies at 60 + 57 = 117; it is read as unsigned because a
        // plain char may turn values above 127 negative.
        const GprsOperatorEntry entry = gprsOperatorParams(0, 0);
        // Byte 57 of the APN record, its length, is stored as built.
        QCOMPARE(int(uchar(file.at(kRecordSize + kTextLengthOffset))), int(entry.apn.size()));
        for (const char* key : {"apn", "account", "gprs-password"})
            QVERIFY2(edit(dialog, key)->text().isEmpty(), key);
        QCOMPARE(edit(dialog, "server")->text(), QStringLiteral("smtp.example.com"));
    }

    void passwordsAreMaskedWithAWayToShowThem() {
        SmtpDialog dialog(m_test.services(), firstModel(SmtpDialogKind::Full));
        // Manual mode makes the GPRS password editable too, so both password fields are checked in
        // a state where a user can type in them.
        choose(list(dialog, "mode"), kManualMode);
        const std::pair<const char*, int> passwords[] = {
            {"gprs-password", SmtpControl::ShowGprsPassword},
            {"sender-password", SmtpControl::ShowSenderPassword}};
        for (const auto& [key, toggleId] : passwords) {
            QLineEdit* field = edit(dialog, key);
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            auto* show = dialog.control<QCheckBox>(toggleId);
            QVERIFY(show);
            press(show);
            QCOMPARE(field->echoMode(), QLineEdit::Normal);
            // The second press must hide the text again; checking just the first would miss a box
            // that can reveal but not mask.
            press(show);
            QCOMPARE(field->echoMode(), QLineEdit::Password);
        }
    }

    // A card that takes no more bytes: the engine's reason, no success, the old file kept.
    void aRefusedWriteKeepsTheOldFile() {
        // Where the platform offers no such limit, the failure cannot be provoked and the case is
        // skipped, not passed.
        if (!FileSizeLimit::isAvailable())
            QSKIP(kNoFileSizeLimit);
        const QByteArray old = QByteArray::fromHex("ffffffff");
        {
            // The inner block closes the file before the dialog is created, so its four bytes are
            // on the card and no open handle gets in the way of Generate.
            QFile file(QDir(m_card.path()).filePath(QString::fromLatin1(kSmtpFileName)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        SmtpDialog dialog(m_test.services(), firstModel(SmtpDialogKind::Compact));
        fillMail(dialog);
        {
            // The limit is lifted when this block ends, so it covers Generate and not the reading
            // back. At 100 bytes it falls inside the second 60-byte record, too little for the
            // complete file.
            const FileSizeLimit limit(100);
            generate(dialog);
        }
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY2(lastMessage().contains(QStringLiteral("could not be written")),
                 qPrintable(lastMessage()));
        // The four old bytes must survive unchanged, so a failed write may neither truncate the
        // existing file nor leave part of the new one in its place.
        QCOMPARE(smtpFile(), old);
    }
};

// Supplies main() with a QApplication and runs the private slots, pairing each test with the
// function of the same name ending in _data. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSmtpDialog)
#include "test_smtp_dialog.moc"
