// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_profile.h"
#include "common/field_keys.h"
#include "common/setting_list.h"
#include "fixtures/cli_runner.h"
#include "fixtures/command_model_rows.h"
#include "fixtures/problem_text.h"
#include "fixtures/profile_dialogs.h"
#include "mms/mms_fields.h"
#include "mms/mms_profile.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_profile.h"

// A profile saved from a dialog gives that dialog's values back, for every model and each of
// its dialogs: opened onto the values a dialog opens with, onto values a user has already
// filled in (in the other network mode), and by `velltarn --settings`, it writes the file the
// dialog's Generate writes. Passwords go into a profile only when asked for; a profile without
// them keeps the passwords of the dialog it is opened in.
class TestProfileRoundTrip : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void opensToTheSameFile_data();
    void opensToTheSameFile();
    void orderOfKeysDoesNotMatter_data();
    void orderOfKeysDoesNotMatter();
    void commandLineWritesTheSameFile_data();
    void commandLineWritesTheSameFile();
    void everyListEntryComesBack_data();
    void everyListEntryComesBack();
};

namespace {
// Every dialog of every model; the MMS and e-mail dialogs in both network modes. With
// `bothPasswordChoices`, each once saved with passwords and once without.
void addDialogRows(bool bothPasswordChoices = false) {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("mode");
    if (bothPasswordChoices)
        QTest::addColumn<bool>("withPasswords");
    const auto add = [&](const char* command, int model, int mode, const char* modeName) {
        for (const bool withPasswords : {true, false}) {
            if (!bothPasswordChoices && !withPasswords)
                continue;
            auto& row = QTest::addRow("%s, model %d%s%s", command, model, modeName,
                                      !bothPasswordChoices ? ""
                                      : withPasswords      ? ", with passwords"
                                                           : ", without passwords")
                        << QString::fromLatin1(command) << model << mode;
            if (bothPasswordChoices)
                row << withPasswords;
        }
    };
    for (int model = 1; model <= kModelCount; ++model) {
        add("menu", model, kAutoMode, "");
        if (modelInfo(model).mmsEnabled) {
            add("mms", model, kAutoMode, ", auto");
            add("mms", model, kManualMode, ", manual");
        }
        if (modelInfo(model).smtpEnabled) {
            add("smtp", model, kAutoMode, ", auto");
            add("smtp", model, kManualMode, ", manual");
        }
    }
}

template <typename Draft> const SettingKey<Draft>& keyNamed(const QString& name) {
    for (const auto& key : DialogKind<Draft>::keys()) {
        if (key.name == name)
            return key;
    }
    qFatal("no key %s", qPrintable(name));
}

// What a profile says about key `name` of `draft`, read back into `start` by that key alone.
template <typename Draft> void reapplied(const QString& name, const Draft& draft, Draft& start) {
    const SettingKey<Draft>& key = keyNamed<Draft>(name);
    const auto value = key.valueOf(draft);
    QVERIFY(value);
    const auto problem = key.apply(start, value->toVariant().toString());
    QVERIFY2(!problem, qPrintable(problemText(problem)));
}

// Each entry of each list of the camera dialog: a name shared by two entries, or one the
// parser takes for something else, would open as another entry.
void checkCameraLists(int model) {
    const CameraDraft opening = DialogKind<CameraDraft>::opening(model);
    for (const CameraField& field : cameraFields()) {
        if (!field.offered(opening.layout) ||
            (field.kind != FieldKind::List && field.kind != FieldKind::Count))
            continue;
        const qsizetype count =
            field.kind == FieldKind::Count
                ? englishOptions(field.options).size()
                : cameraFieldOptions(field, opening.layout, englishOptions).size();
        for (int entry = 0; entry < count; ++entry) {
            CameraDraft draft = opening;
            draft.form.*field.number = entry;
            CameraDraft opened = opening;
            reapplied(QString::fromLatin1(field.key), draft, opened);
            QCOMPARE(opened.form.*field.number, entry);
        }
    }
}

// The same for the MMS and e-mail dialogs; country and operator for every operator of the
// directory, looked up as a profile is opened.
template <typename Draft, typename Field>
void checkFormLists(int model, const QList<Field>& fields,
                    const std::function<QStringList(const Field&, const Draft&)>& entriesOf) {
    const Draft opening = DialogKind<Draft>::opening(model);
    for (const Field& field : fields) {
        if (!field.offered(opening.layout()) || !field.isList() || isDirectoryList(field.source))
            continue;
        const qsizetype count = entriesOf(field, opening).size();
        QVERIFY(count > 0);
        for (int entry = 0; entry < count; ++entry) {
            Draft draft = opening;
            draft.form.*field.number = entry;
            Draft opened = opening;
            reapplied(QString::fromLatin1(field.key), draft, opened);
            QCOMPARE(opened.form.*field.number, entry);
        }
    }
    const Field* countryField = nullptr;
    for (const Field& field : fields) {
        if (isCountryList(field.source))
            countryField = &field;
    }
    QVERIFY(countryField);
    Draft draft = opening;
    const qsizetype countries = entriesOf(*countryField, draft).size();
    for (int country = 0; country < countries; ++country) {
        draft.form.country = country;
        draft.form.operatorIndex = 0;
        const QStringList operators = DialogKind<Draft>::operatorsOf(country);
        for (int operatorIndex = 0; operatorIndex < operators.size(); ++operatorIndex) {
            draft.form.operatorIndex = operatorIndex;
            Draft opened = opening;
            reapplied(QStringLiteral("country"), draft, opened);
            reapplied(QStringLiteral("operator"), draft, opened);
            const auto problem = DialogKind<Draft>::finish(opened);
            QVERIFY2(!problem, qPrintable(problemText(problem)));
            QCOMPARE(opened.form.country, country);
            QCOMPARE(opened.form.operatorIndex, operatorIndex);
        }
    }
}

} // namespace

void TestProfileRoundTrip::opensToTheSameFile_data() {
    addDialogRows(true);
}

void TestProfileRoundTrip::opensToTheSameFile() {
    QFETCH(QString, command);
    QFETCH(int, model);
    QFETCH(int, mode);
    QFETCH(bool, withPasswords);
    forDialog(command, [&]<typename Draft>() {
        using Kind = DialogKind<Draft>;
        const Draft opening = Kind::opening(model);
        const auto changed = filledIn<Draft>(model, mode, false);
        const auto other = filledIn<Draft>(model, mode, true);
        QVERIFY(changed && other);
        QVERIFY(Kind::generated(*changed) != Kind::generated(opening));
        QVERIFY(Kind::generated(*changed) != Kind::generated(*other));

        const QByteArray json = profileJson(profileOf(*changed, withPasswords));
        for (const QString& password : typedPasswords(*changed))
            QCOMPARE(json.contains(password.toUtf8()), withPasswords);
        for (const Draft& start : {opening, *other}) {
            Draft opened = start;
            ProfileContext context;
            const auto problem = openProfile(json, opened, context);
            QVERIFY2(!problem, qPrintable(problemText(problem)));
            const Draft expected = withPasswords ? *changed : withPasswordsOf(*changed, start);
            QCOMPARE(Kind::generated(opened), Kind::generated(expected));
            // The lists show what the file holds: in manual mode only "Other".
            if constexpr (requires { opened.network; }) {
                QCOMPARE(opened.form.country, expected.form.country);
                QCOMPARE(opened.form.operatorIndex, expected.form.operatorIndex);
            }
            // Saved again, it is the same profile.
            QCOMPARE(profileJson(profileOf(opened, true)), profileJson(profileOf(expected, true)));
        }
    });
}

void TestProfileRoundTrip::orderOfKeysDoesNotMatter_data() {
    addDialogRows();
}

// The JSON object of a profile keeps its keys sorted, not in the dialog's order: keys that
// depend on one another must take effect whatever their order.
void TestProfileRoundTrip::orderOfKeysDoesNotMatter() {
    QFETCH(QString, command);
    QFETCH(int, model);
    QFETCH(int, mode);
    forDialog(command, [&]<typename Draft>() {
        const auto changed = filledIn<Draft>(model, mode, false);
        QVERIFY(changed);
        SettingsFile file;
        QVERIFY(!parseSettingsJson(profileJson(profileOf(*changed, true)), command, file));
        const SettingList& settings = file.settings;
        SettingList reversed(settings.crbegin(), settings.crend());
        const Draft opening = DialogKind<Draft>::opening(model);
        const auto inOrder = appliedSettings(opening, settings);
        const auto inReverse = appliedSettings(opening, reversed);
        QVERIFY(inOrder && inReverse);
        QCOMPARE(DialogKind<Draft>::generated(*inReverse), DialogKind<Draft>::generated(*inOrder));
        QCOMPARE(DialogKind<Draft>::generated(*inOrder), DialogKind<Draft>::generated(*changed));
    });
}

void TestProfileRoundTrip::commandLineWritesTheSameFile_data() {
    addDialogRows();
}

// What the dialog saves, `velltarn` writes byte for byte as the dialog's Generate does.
void TestProfileRoundTrip::commandLineWritesTheSameFile() {
    QFETCH(QString, command);
    QFETCH(int, model);
    QFETCH(int, mode);
    forDialog(command, [&]<typename Draft>() {
        const auto changed = filledIn<Draft>(model, mode, false);
        QVERIFY(changed);
        CliWorkspace workspace;
        workspace.writeFile(QStringLiteral("profile.json"), profileJson(profileOf(*changed, true)));
        QStringList arguments{command,
                              QStringLiteral("--model"),
                              QString::number(model),
                              QStringLiteral("--out"),
                              workspace.card(),
                              QStringLiteral("--config"),
                              workspace.config(),
                              QStringLiteral("--language"),
                              QString::number(kProfileLanguage),
                              QStringLiteral("--settings"),
                              workspace.path(QStringLiteral("profile.json"))};
        if (command != QLatin1String("smtp"))
            arguments << QStringLiteral("--tv-mode") << QStringLiteral("0");
        if (command == QLatin1String("menu"))
            arguments << QStringLiteral("--clock") << kProfileClock;
        const CliResult result = workspace.run(arguments);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(workspace.readFile(QStringLiteral("card/") +
                                    QLatin1String(DialogKind<Draft>::fileName)),
                 DialogKind<Draft>::generated(*changed));
    });
}

void TestProfileRoundTrip::everyListEntryComesBack_data() {
    addCommandModelRows();
}

void TestProfileRoundTrip::everyListEntryComesBack() {
    QFETCH(QString, command);
    QFETCH(int, model);
    if (command == QLatin1String("menu"))
        checkCameraLists(model);
    else if (command == QLatin1String("mms"))
        checkFormLists<MmsDraft, MmsField>(
            model, mmsFields(), [](const MmsField& field, const MmsDraft& draft) {
                return mmsFieldOptions(field, draft.layout(), kLanguageEnglish, draft.form.country);
            });
    else
        checkFormLists<SmtpDraft, SmtpField>(
            model, smtpFields(), [](const SmtpField& field, const SmtpDraft& draft) {
                return smtpFieldOptions(field, kLanguageEnglish, draft.form.country);
            });
}

QTEST_GUILESS_MAIN(TestProfileRoundTrip)
#include "test_profile_round_trip.moc"
