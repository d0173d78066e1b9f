// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/camera_dialog.h"
#include "common/catalogue.h"
#include "common/session.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "gui/profile_button.h"
#include "mms/ui/mms_dialog.h"
#include "smtp/ui/smtp_dialog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The Profile button inside the settings dialogs: a profile saved from a window gives velltarn
// the same file the window writes, and a profile opened into a fresh window makes its Generate
// write that file too.
class TestProfileDialogs : public QObject {
    Q_OBJECT

    TestServices m_test;
    // Plays the memory card: windows load from it and Generate writes to it. A test that wants to
    // judge what Generate wrote has to remove the file openHolding() left there.
    TestCard m_card;
    // Kept for the whole run, unlike the card, which init() clears. Profile names are used again
    // from row to row, and each test writes its profile before it opens it.
    QTemporaryDir m_profiles;

    // Gives a window with the card's path set but nothing loaded, so its controls hold what the
    // dialog opens with. The caller owns it.
    std::unique_ptr<SettingsDialog> open(int kind, int model) {
        return openOnCard(kind, model, m_test.services(), m_card.path());
    }

    // A window holding `settings`: velltarn's file for them, loaded from the card.
    std::unique_ptr<SettingsDialog> openHolding(int kind, int model, const QByteArray& written) {
        // The settings go in through the window's own Load button instead of being set on the
        // widgets, so one helper serves all three kinds. A card that cannot be written gives
        // nullptr.
        QFile file(QDir(m_card.path()).filePath(fileName(kind)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(written) < 0)
            return nullptr;
        // QFile keeps written bytes in a buffer; closing it puts them on the card before Load
        // reads the file.
        file.close();
        auto dialog = open(kind, model);
        click(*dialog, loadId(kind));
        // Loading may tell something of its own. The list is emptied so that tests can count the
        // messages of the profile action alone.
        m_test.messages.texts.clear();
        return dialog;
    }

    static void click(QWidget& dialog, int id) {
        press(dialog.findChild<QPushButton*>(QString::number(id)));
    }

    // The menu entries in the order the button offers them: open, save, save with passwords.
    static QAction* profileAction(QWidget& dialog, int position) {
        auto* button = dialog.findChild<QPushButton*>(QString::number(ProfileButton::kId));
        return button ? button->menu()->actions().value(position) : nullptr;
    }

    // The chooser's answer has to be set before the action is triggered, because the trigger runs
    // the whole save before it returns. The returned path is where the profile was meant to go;
    // whether it got there is for the caller to check.
    QString saveProfile(QWidget& dialog, bool withPasswords, const QString& name) {
        m_test.profiles.saveAnswer = m_profiles.filePath(name);
        profileAction(dialog, withPasswords ? 2 : 1)->trigger();
        return m_test.profiles.saveAnswer;
    }

    // What velltarn writes from the profile alone, in English with display mode 0.
    static QByteArray writtenFromProfile(int kind, int model, const QString& profile) {
        QStringList extra{QStringLiteral("--settings"), profile};
        // A camera file contains the clock, so two runs would differ in those bytes unless the
        // time is fixed.
        if (kind == Camera)
            extra << fixedClock();
        return writtenByCommandLine(command(kind), model, {}, fileName(kind), extra);
    }

    // A file that cannot be opened or holds no JSON object gives an empty object, in which no key
    // is found.
    static QJsonObject profileIn(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

    // One model of each dialog kind, with passwords where the dialog has them, and the key the
    // profile holds only when asked to keep passwords.
    static void addDialogRows() {
        // Columns must exist before the first row. Two data functions share this table, and a test
        // may leave a column unread, as openedProfileMakesGenerateWriteItsFile does with
        // secretKey.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("secretKey");
        int wirelessModel = 0;
        // Takes the first model whose layout has a wireless password, so the row does not depend
        // on a fixed number. Models count from 1, so 0 can mean "none found yet" and end the loop
        // as soon as it changes.
        for (int model = 1; model <= kModelCount && !wirelessModel; ++model) {
            if (cameraLayoutForModel(model).hasWirelessPassword)
                wirelessModel = model;
        }
        QTest::newRow("camera with a wireless password")
            << int(Camera) << wirelessModel << cameraSettings(wirelessModel) << "wireless-password";
        // An empty key means that this dialog has no password to leave out, and the test skips
        // that check.
        QTest::newRow("camera") << int(Camera) << 2 << cameraSettings(2) << QString();
        QTest::newRow("MMS Manual") << int(Mms) << 4 << mmsManualSettings(4) << "password";
        QTest::newRow("MMS Auto") << int(Mms) << 4 << mmsAutoSettings(4) << QString();
        // The two e-mail rows name different secrets: the GPRS password in Manual, the sender's
        // password in Auto.
        QTest::newRow("e-mail Manual")
            << int(Smtp) << 4 << smtpManualSettings(4) << "gprs-password";
        QTest::newRow("e-mail Auto") << int(Smtp) << 4 << smtpAutoSettings(4) << "sender-password";
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        // Files left by the row before could be loaded or compared by mistake, so the folder goes
        // as a whole and is made again, since removeRecursively() removes the folder itself too.
        QDir(m_card.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_card.path()));
    }

    void savedProfileGivesVelltarnTheWindowsFile_data() { addDialogRows(); }
    void savedProfileGivesVelltarnTheWindowsFile() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QStringList, settings);
        QFETCH(QString, secretKey);
        // The reference comes from the command line and not from a window, so window and profile
        // are both measured against an independent result.
        const QByteArray written = commandLineFile(kind, model, settings);
        QVERIFY(!written.isEmpty());
        const auto dialog = openHolding(kind, model, written);
        QVERIFY(dialog);

        const QString full = saveProfile(*dialog, true, QStringLiteral("full.json"));
        const QString plain = saveProfile(*dialog, false, QStringLiteral("plain.json"));
        QCOMPARE(m_test.messages.texts, QStringList());
        // The chooser was told about passwords for the first save and not for the second. The
        // extra parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(m_test.profiles.saveAsked, (QList<bool>{true, false}));

        // The profile with passwords is the one compared, as the plain one may lack a value the
        // file needs.
        QCOMPARE(writtenFromProfile(kind, model, full), written);
        if (!secretKey.isEmpty()) {
            QVERIFY(profileIn(full).contains(secretKey));
            // The key has to be absent, not just empty, because a key that is present would
            // overwrite the password in the window that opens the profile.
            QVERIFY(!profileIn(plain).contains(secretKey));
        }
        // The window writes that file too: saving a profile took nothing from it.
        QVERIFY(QFile::remove(QDir(m_card.path()).filePath(fileName(kind))));
        // The reference file that openHolding() put on the card was removed just before, so a
        // Generate that writes nothing cannot pass by leaving it there.
        click(*dialog, generateId(kind));
        QCOMPARE(m_card.file(fileName(kind)), written);
    }

    void openedProfileMakesGenerateWriteItsFile_data() { addDialogRows(); }
    void openedProfileMakesGenerateWriteItsFile() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QStringList, settings);
        const QByteArray written = commandLineFile(kind, model, settings);
        const auto source = openHolding(kind, model, written);
        QVERIFY(source);
        const QString profile = saveProfile(*source, true, QStringLiteral("profile.json"));
        // Removed before the second window opens, so neither that window nor the final comparison
        // can pick up the reference file.
        QVERIFY(QFile::remove(QDir(m_card.path()).filePath(fileName(kind))));

        // Uses open() and not openHolding(): this window has loaded nothing, so the settings in
        // its file must come from the profile.
        const auto dialog = open(kind, model);
        m_test.profiles.openAnswer = profile;
        // The profile is applied while trigger() runs, so the messages can be checked on the next
        // line and Generate can follow directly.
        profileAction(*dialog, 0)->trigger();
        QCOMPARE(m_test.messages.texts, QStringList());
        click(*dialog, generateId(kind));
        QCOMPARE(m_card.file(fileName(kind)), written);
    }

    // The camera language and the display mode are part of the profile: on another account,
    // with an empty store and the program in English, velltarn and a window both write the
    // bytes of the window the profile was saved from. smtp.dat has no display mode, and its
    // profiles hold none.
    void profileWritesItsWindowsFileOnAnyAccount_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chineseSelected");
        QTest::addColumn<int>("languageByte");
        QTest::addColumn<int>("displayMode");
        QTest::newRow("camera, German, display mode 2")
            << int(Camera) << 4 << cameraSettings(4) << 3 << false << 3 << 2;
        QTest::newRow("camera, Chinese chosen on an English system, last display mode")
            << int(Camera) << 4 << cameraSettings(4) << 2 << true << 1 << 255;
        QTest::newRow("MMS, German, display mode 1")
            << int(Mms) << 4 << mmsAutoSettings(4) << 3 << false << 3 << 1;
        QTest::newRow("e-mail, Russian")
            << int(Smtp) << 4 << smtpManualSettings(4) << 15 << false << 15 << 2;
    }
    void profileWritesItsWindowsFileOnAnyAccount() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QStringList, settings);
        QFETCH(int, language);
        QFETCH(bool, chineseSelected);
        QFETCH(int, languageByte);
        QFETCH(int, displayMode);
        const QByteArray english = commandLineFile(kind, model, settings);
        m_test.session.language = language;
        m_test.session.chineseSelected = chineseSelected;
        m_test.session.tvMode = displayMode;
        const auto source = openHolding(kind, model, english);
        QVERIFY(source);
        click(*source, generateId(kind));
        const QByteArray written = m_card.file(fileName(kind));
        QVERIFY(written != english);
        QStringList context{QStringLiteral("--language"), QString::number(languageByte)};
        if (kind != Smtp)
            context << QStringLiteral("--tv-mode") << QString::number(displayMode);
        QCOMPARE(written, commandLineFile(kind, model, settings, context));
        const QString profile = saveProfile(*source, true, QStringLiteral("profile.json"));
        QCOMPARE(profileIn(profile).value(QLatin1String("language")).toInt(), languageByte);
        QCOMPARE(profileIn(profile).value(QLatin1String("tv-mode")).toInt(-1),
                 kind == Smtp ? -1 : displayMode);

        // velltarn on the other account: a preferences store of its own, nothing in it.
        QTemporaryDir otherAccount;
        QStringList arguments{command(kind),
                              QStringLiteral("--model"),
                              QString::number(model),
                              QStringLiteral("--out"),
                              otherAccount.path(),
                              QStringLiteral("--config"),
                              otherAccount.filePath(QStringLiteral("empty.ini")),
                              QStringLiteral("--settings"),
                              profile};
        if (kind == Camera)
            arguments << fixedClock();
        QCOMPARE(runCliInProcess(arguments), 0);
        QFile fromCommandLine(QDir(otherAccount.path()).filePath(fileName(kind)));
        QVERIFY(fromCommandLine.open(QIODevice::ReadOnly));
        QCOMPARE(fromCommandLine.readAll(), written);

        // A window there: the program in English, its store empty, the profile opened.
        startAfresh(m_test);
        QVERIFY(QFile::remove(QDir(m_card.path()).filePath(fileName(kind))));
        const auto dialog = open(kind, model);
        m_test.profiles.openAnswer = profile;
        profileAction(*dialog, 0)->trigger();
        QCOMPARE(m_test.messages.texts, QStringList());
        click(*dialog, generateId(kind));
        QCOMPARE(m_card.file(fileName(kind)), written);
    }

    // A profile saved without passwords keeps the password typed in the window it opens into.
    void profileWithoutPasswordsKeepsTheTypedOne() {
        const QByteArray written = commandLineFile(Mms, 4, mmsManualSettings(4));
        const auto source = openHolding(Mms, 4, written);
        const QString profile = saveProfile(*source, false, QStringLiteral("plain.json"));

        // This window holds the same settings, password included, while the profile lacks that
        // key. If opening a profile blanked what it does not mention, the generated file would
        // differ from the reference.
        const auto dialog = openHolding(Mms, 4, written);
        m_test.profiles.openAnswer = profile;
        profileAction(*dialog, 0)->trigger();
        QCOMPARE(m_test.messages.texts, QStringList());
        QVERIFY(QFile::remove(QDir(m_card.path()).filePath(fileName(Mms))));
        click(*dialog, generateId(Mms));
        QCOMPARE(m_card.file(fileName(Mms)), written);
    }

    // A profile of another dialog, or one this model cannot take, changes nothing and says why.
    void refusedProfileChangesNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        QTest::newRow("an MMS profile in the camera dialog")
            << int(Camera) << 2 << QByteArray(R"({"profile": "mms", "phone": "0170"})") << "mms";
        QTest::newRow("a camera profile in the e-mail dialog")
            << int(Smtp) << 4 << QByteArray(R"({"profile": "menu", "mode": "video"})") << "menu";
        QTest::newRow("a key the model lacks")
            << int(Camera) << 2 << QByteArray(R"({"profile": "menu", "latitude": "N1:2:3"})")
            << "latitude";
        QTest::newRow("not JSON") << int(Mms) << 4 << QByteArray("mode=manual") << "JSON";
        // A NUL would cut the phone number short on the card.
        QTest::newRow("a NUL byte in a value")
            << int(Mms) << 4 << QByteArray(R"({"phone": "0170)") + '\0' + QByteArray(R"(1234567"})")
            << "phone: the value holds a NUL character";
        // The message box shows the characters that would turn its text around as escapes.
        QTest::newRow("a direction mark in a key")
            << int(Camera) << 2 << QByteArray(R"({"mo\u202Ede": "video"})")
            << "unknown key \"mo\\u202Ede\"";
    }
    void refusedProfileChangesNothing() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        const QString path = m_profiles.filePath(QStringLiteral("refused.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        file.close();
        const QStringList settings = kind == Camera ? cameraSettings(model)
                                     : kind == Mms  ? mmsManualSettings(model)
                                                    : smtpManualSettings(model);
        const QByteArray written = commandLineFile(kind, model, settings);
        const auto dialog = openHolding(kind, model, written);
        QVERIFY(dialog);

        m_test.profiles.openAnswer = path;
        profileAction(*dialog, 0)->trigger();
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY2(m_test.messages.texts.first().contains(reason),
                 qPrintable(m_test.messages.texts.first()));
        QVERIFY(QFile::remove(QDir(m_card.path()).filePath(fileName(kind))));
        click(*dialog, generateId(kind));
        QCOMPARE(m_card.file(fileName(kind)), written);
    }

    // "Save profile with passwords" is offered where the window holds a password of the user's,
    // and only there: it would save the same file as "Save profile" elsewhere.
    void passwordsAreOfferedWhereTheWindowHoldsThem_data() { addDialogRows(); }
    void passwordsAreOfferedWhereTheWindowHoldsThem() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QStringList, settings);
        QFETCH(QString, secretKey);
        const auto dialog = openHolding(kind, model, commandLineFile(kind, model, settings));
        QVERIFY(dialog);
        dialog->show();
        auto* button = dialog->findChild<QPushButton*>(QString::number(ProfileButton::kId));
        button->menu()->popup(button->mapToGlobal(QPoint()));
        QVERIFY(button->menu()->isVisible());
        QCOMPARE(profileAction(*dialog, 2)->isVisible(), !secretKey.isEmpty());
        QVERIFY(profileAction(*dialog, 1)->isVisible());
        button->menu()->close();
    }

    // The button sits between Load and Exit, in the row and in the Tab order.
    void profileButtonComesBeforeExit_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("camera") << int(Camera);
        QTest::newRow("MMS") << int(Mms);
        QTest::newRow("e-mail") << int(Smtp);
    }
    void profileButtonComesBeforeExit() {
        QFETCH(int, kind);
        const auto dialog = open(kind, 4);
        // The layout places the buttons when the window is shown; before that their x() values say
        // nothing about the row.
        dialog->show();
        auto* load = dialog->findChild<QPushButton*>(QString::number(loadId(kind)));
        // The name is compared before the positions, so what follows is known to be about the
        // Profile button and not another neighbour of Load.
        QCOMPARE(load->nextInFocusChain()->objectName(), QString::number(ProfileButton::kId));
        QWidget* profile = load->nextInFocusChain();
        QVERIFY(profile->x() > load->x());
        // The next widget in the Tab order has to stand further right as well, so keyboard order
        // and visual order agree on both sides of the button.
        QVERIFY(profile->nextInFocusChain()->x() > profile->x());
    }
};

QTEST_MAIN(TestProfileDialogs)
#include "test_profile_dialogs.moc"
