// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "gui/profile_button.h"
#include "mms/mms_form.h"
#include "mms/setup_file.h"
#include "mms/setup_format.h"
#include "records/record_file.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Phone No's limit is one rule of the phone row: Generate, velltarn's --set and settings file,
// a profile opened in the window and the window's own Generate all refuse a number one past the
// limit of its phone type with the same message, and all take a number of exactly the limit.
class TestPhoneLength : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    // The number in the message is the limit itself, not the length of the refused number: 12
    // digits against a limit of 11 give "phone 11!".
    static QString messageFor(int limit) {
        return QStringLiteral("The max allowable number of digits phone %1!").arg(limit);
    }

    // Gives the form's values as key=value texts for --set. A phone type of -1 leaves the
    // phone-type setting out, because that dialog has no such row.
    static QStringList settingsOf(const QString& phone, int phoneType) {
        QStringList settings{QStringLiteral("phone=") + phone,
                             QStringLiteral("email=cam@example.org")};
        if (phoneType >= 0)
            settings << QStringLiteral("phone-type=%1")
                            .arg(phoneType == kDomesticPhone ? "domestic" : "international");
        return settings;
    }

    // The JSON twin of settingsOf: the same phone, e-mail and optional phone type, used both as
    // velltarn's settings file and as a profile opened in the window. Keep the two helpers in
    // step, or the routes no longer test the same input.
    static QByteArray profileOf(const QString& phone, int phoneType) {
        QJsonObject profile{{QStringLiteral("phone"), phone},
                            {QStringLiteral("email"), QStringLiteral("cam@example.org")}};
        if (phoneType >= 0)
            profile.insert(QStringLiteral("phone-type"),
                           phoneType == kDomesticPhone ? "domestic" : "international");
        return QJsonDocument(profile).toJson();
    }

    // What velltarn says on stderr (empty when it wrote the file) for `arguments` after --out.
    static QString commandLineRefusal(int model, const QStringList& arguments) {
        const CliWorkspace workspace;
        QStringList all{QStringLiteral("mms"),  QStringLiteral("--model"),
                        QString::number(model), QStringLiteral("--out"),
                        workspace.card(),       QStringLiteral("--config"),
                        workspace.config()};
        const CliResult result = workspace.run(all + arguments);
        // A successful run returns empty text whatever was printed, so callers can compare against
        // an empty string for an accepted number.
        if (result.exitCode == 0)
            return {};
        return result.err;
    }

    static QString settingsFileRefusal(int model, const QByteArray& json) {
        // This workspace holds just the settings file and must outlive the call below, which runs
        // velltarn in a second workspace of its own.
        const CliWorkspace workspace;
        workspace.writeFile(QStringLiteral("settings.json"), json);
        return commandLineRefusal(
            model, {QStringLiteral("--settings"), workspace.path(QStringLiteral("settings.json"))});
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    void oneMessageEverywhere_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("phoneType"); // -1: the dialog has no phone type
        // Holds the length of the number to try, so it is the limit in one row and the limit plus
        // one in the next.
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("typable"); // whether the window's field lets it be typed
        const struct {
            const char* name;
            int model;
            int phoneType;
            int limit;
        } variants[] = {
            {"MMS window, B140MG, domestic", 3, kDomesticPhone, 11},
            {"MMS window, B140MG, international", 3, kInternationalPhone, 32},
            {"extended window, C140MG, domestic", 4, kDomesticPhone, 12},
            {"extended window, C140MG, international", 4, kInternationalPhone, 32},
            {"extended window, B381MG-1080P, phone or e-mail", 17, -1, 40},
        };
        // Two rows per variant: domestic B140MG, for example, is tried with 11 digits, which must
        // pass, and with 12, which must be refused.
        for (const auto& variant : variants) {
            QTest::addRow("%s, the limit", variant.name)
                << variant.model << variant.phoneType << variant.limit << true;
            // A domestic number one past the limit is left in the field by a change of the phone
            // type; nothing lengthens the other fields past their limit.
            QTest::addRow("%s, one past the limit", variant.name)
                << variant.model << variant.phoneType << variant.limit + 1
                << (variant.phoneType == kDomesticPhone);
        }
    }
    // Sends one number through five routes in turn: the generator called directly, --set, a
    // settings file, a profile opened in the window, and typing followed by Generate. The expected
    // text is worked out once at the top, so the routes are held to one wording.
    void oneMessageEverywhere() {
        QFETCH(int, model);
        QFETCH(int, phoneType);
        QFETCH(int, limit);
        QFETCH(bool, typable);
        const QString phone(limit, QLatin1Char('5'));
        const MmsLayout layout = mmsLayoutForModel(model);
        // The allowed length comes from the layout, not from the data row. A phone type of -1 is
        // not international and so asks for the other limit.
        const int allowed = phoneLengthLimit(layout, phoneType == kInternationalPhone);
        const bool refused = limit > allowed;
        const QString expected = refused ? messageFor(allowed) : QString();
        // The command line wraps the same message in a program prefix and a newline; with nothing
        // refused it stays empty, matching what commandLineRefusal returns on success.
        const QString printed =
            refused ? QStringLiteral("velltarn: ") + expected + QLatin1Char('\n') : QString();

        MmsForm form;
        form.phone = phone;
        // The form needs a valid index even where the dialog has no phone type, so -1 becomes 0.
        form.phoneType = std::max(phoneType, 0);
        form.email = QStringLiteral("cam@example.org");
        const GenerateResult generated =
            generateSetupFile(layout, form, {0, 0, "IBM437"}, kManualModeNetwork);
        // The result holds either a file or a refusal; get_if gives null when it is not a refusal,
        // which the next line turns into an empty message.
        const auto* refusal = std::get_if<GenerateRefusal>(&generated);
        QCOMPARE(refusal ? refusal->message.english() : QString(), expected);
        if (refusal)
            QCOMPARE(refusal->field, QStringLiteral("phone"));

        // Each setting needs its own --set in front, so the list is expanded into pairs before the
        // run.
        QCOMPARE(commandLineRefusal(model,
                                    [&] {
                                        QStringList arguments;
                                        for (const QString& setting : settingsOf(phone, phoneType))
                                            arguments << QStringLiteral("--set") << setting;
                                        return arguments;
                                    }()),
                 printed);
        QCOMPARE(settingsFileRefusal(model, profileOf(phone, phoneType)), printed);

        // The window opening the same values as a profile.
        QTemporaryDir profiles;
        const QString profile = profiles.filePath(QStringLiteral("phone.json"));
        {
            // The inner block closes the file, so its buffered bytes are on disk before the window
            // reads the profile.
            QFile file(profile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(profileOf(phone, phoneType));
        }
        const auto opened = openOnCard(Mms, model, m_test.services(), m_card.path());
        // The prepared path stands in for the user's answer to the file question, so it must be
        // set before the menu action is triggered.
        m_test.profiles.openAnswer = profile;
        auto* button = opened->findChild<QPushButton*>(QString::number(ProfileButton::kId));
        button->menu()->actions().value(0)->trigger();
        if (refused) {
            QCOMPARE(m_test.messages.texts.size(), 1);
            // Compared by containment, since the window may put other words around the shared
            // message; the typed route below asks for the exact text.
            QVERIFY2(m_test.messages.texts.constFirst().contains(expected),
                     qPrintable(m_test.messages.texts.constFirst()));
        } else {
            QCOMPARE(m_test.messages.texts, QStringList());
        }

        // The window, typed: under International first where the number is then left too long
        // for Domestic.
        m_test.messages.texts.clear();
        // A second dialog is opened so that nothing the profile filled in is left in the fields.
        const auto dialog = openOnCard(Mms, model, m_test.services(), m_card.path());
        auto* phoneField = qobject_cast<QLineEdit*>(fieldControl(*dialog, QStringLiteral("phone")));
        auto* types = qobject_cast<QComboBox*>(fieldControl(*dialog, QStringLiteral("phone-type")));
        // For 12 domestic digits on B140MG, International comes first because its limit of 32 lets
        // them all be typed. The pointer is null where the dialog has no phone type.
        if (types)
            choose(types, refused ? kInternationalPhone : phoneType);
        QTest::keyClicks(phoneField, phone);
        // The field dropped the last digit, so 33 typed leave 32. No overlong number can then
        // reach Generate, and the row ends here.
        if (!typable) {
            QCOMPARE(phoneField->text(), phone.chopped(1));
            return;
        }
        QCOMPARE(phoneField->text(), phone);
        // Going back to Domestic must leave the number uncut, otherwise Generate would have
        // nothing to refuse.
        if (types)
            choose(types, phoneType);
        type(qobject_cast<QLineEdit*>(fieldControl(*dialog, QStringLiteral("email"))),
             QStringLiteral("cam@example.org"));
        // Drops whatever the typing and the type change reported, so the list below holds
        // Generate's messages alone.
        m_test.messages.texts.clear();
        press(dialog->findChild<QPushButton*>(QString::number(generateId(Mms))));
        if (refused) {
            QCOMPARE(m_test.messages.texts, QStringList{expected});
            // A refusal puts the user back on the phone field with the whole number selected,
            // ready to be typed over, and leaves no file on the card.
            QCOMPARE(dialog->focusWidget(), phoneField);
            QCOMPARE(phoneField->selectedText(), phone);
            QVERIFY(m_card.file(fileName(Mms)).isEmpty());
        } else {
            // The written file is parsed again and its phone record decoded, which shows that a
            // number of exactly the limit is stored whole.
            const auto written = readStoredRecords(m_card.file(fileName(Mms)), nullptr);
            QVERIFY(written);
            QCOMPARE(recordText(written->records.value(SetupText::Phone), "IBM437"), phone);
        }
    }
};

QTEST_MAIN(TestPhoneLength)
#include "test_phone_length.moc"
