// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_fields.h"
#include "camera/camera_keys.h"
#include "common/catalogue.h"
#include "common/english_texts.h"
#include "common/field_keys.h"
#include "common/profile_codec.h"
#include "fixtures/command_model_rows.h"
#include "fixtures/field_table_fill.h"
#include "fixtures/problem_text.h"
#include "mms/mms_fields.h"
#include "mms/mms_keys.h"
#include "records/control_record.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_keys.h"

#include <QJsonDocument>
#include <QTest>

// The keys of all three forms come from their field tables: one key per row in the table's
// order, each row's value comes back through its key for every layout that offers it, the
// composite camera fields take exactly what the dialog keeps, and profiles write every list in
// one casing while still opening profiles written in the dialog's own spelling.

namespace {
template <typename Draft>
const SettingKey<Draft>& keyNamed(const QList<SettingKey<Draft>>& keys, const QString& name) {
    for (const auto& key : keys) {
        if (key.name == name)
            return key;
    }
    qFatal("no key %s", qPrintable(name));
}

// The form is built from the same layout that is stored beside it, so the indexes in the form and
// the lists in the layout belong to one model. Tests use the result both as a starting point and
// as the baseline to compare with.
CameraDraft cameraOpening(int model) {
    const CameraLayout layout = cameraLayoutForModel(model);
    return {layout, openingForm(layout, {}, QString(), QString())};
}

// A composite field's text at the first or the last value the dialog keeps.
QString compositeAtEnd(const CameraField& field, const CameraLayout& layout, Ends ends) {
    const bool last = ends == Ends::Last;
    const QStringList entries = cameraFieldOptions(field, layout, englishOptions);
    switch (field.kind) {
    case FieldKind::Time:
        // Seconds are added only when the row has a third part. The last value is then 23:59:59,
        // as for time-lapse-period, and otherwise 23:59, as for timer1-stop; a key refuses the
        // form with the wrong number of parts.
        return (last ? QStringLiteral("23:59") : QStringLiteral("00:00")) +
               (field.parts[2] ? (last ? QStringLiteral(":59") : QStringLiteral(":00"))
                               : QString());
    case FieldKind::Angle:
        // Minutes and seconds stay at zero at the last value because nothing past the largest
        // degree is taken: with a maximum of 180, 180:00:00 is kept and 180:00:01 refused. Degrees
        // are written without padding, as keysComeBack() compares this text exactly with what the
        // key gives back.
        return last ? entries.last() + QString::number(field.range.max) + QStringLiteral(":00:00")
                    : entries.first() + QStringLiteral("0:00:00");
    case FieldKind::Serial:
        // One character fills the whole serial: with Z as the last entry and a length of 4 the
        // text is ZZZZ.
        return (last ? entries.last() : entries.first()).repeated(CameraField::serialLength);
    case FieldKind::Digits:
        // An empty text is the shortest value such a field takes, so it stands for the first end;
        // a limit of 4 gives 9999 for the last.
        return last ? QString(field.limit, QLatin1Char('9')) : QString();
    default:
        break;
    }
    return {};
}

// Every field the model's camera dialog offers at the first or the last value it takes.
CameraDraft cameraFilled(int model, Ends ends) {
    CameraDraft draft = cameraOpening(model);
    for (const CameraField& field : cameraFields()) {
        // A field the layout does not offer keeps its opening value, so the draft holds nothing
        // the model's dialog could not produce.
        if (!field.offered(draft.layout))
            continue;
        const bool last = ends == Ends::Last;
        // Number is tested before holdsOneNumber() because its ends come from the row's range,
        // while the fields of the next branch store an index into their list of entries.
        if (field.kind == FieldKind::Number) {
            draft.form.*field.number = last ? field.range.max : field.range.min;
        } else if (field.holdsOneNumber()) {
            const auto entries = cameraFieldOptions(field, draft.layout, englishOptions).size();
            // Indexes count from zero, so a list of three entries has 2 as its last value. The row
            // therefore needs at least one entry.
            draft.form.*field.number = last ? int(entries) - 1 : 0;
        } else {
            const QString text = compositeAtEnd(field, draft.layout, ends);
            // A composite text goes in through the key itself, so the form holds what the key
            // makes of the text and not values worked out a second time here. The first and last
            // texts of compositeAtEnd() must therefore be ones the key accepts.
            const auto problem =
                keyNamed(cameraKeys(), QLatin1String(field.key)).apply(draft, text);
            // QVERIFY2 returns without a value, which does not fit a function that returns a
            // draft, so a refusal here stops the run instead.
            if (problem)
                qFatal("%s", qPrintable(problem->english()));
        }
    }
    return draft;
}

MmsDraft mmsFilled(int model, int mode, Ends ends) {
    MmsDraft draft{modelInfo(model).mms, model, {}, {}};
    const MmsLayout layout = draft.layout();
    // The callback is handed the form as well as the field because the entries are looked up for
    // the country that form holds. It refers to the local layout, so it must not be kept beyond
    // this call.
    draft.form = filledForm<MmsForm, MmsLayout>(
        mmsFields(), layout, mode, ends, [&layout](const MmsField& field, const MmsForm& form) {
            return mmsFieldOptions(field, layout, kLanguageEnglish, form.country);
        });
    return draft;
}

SmtpDraft smtpFilled(int model, int mode, Ends ends) {
    SmtpDraft draft{modelInfo(model).smtp, {}, {}};
    draft.form = filledForm<SmtpForm, SmtpLayout>(
        smtpFields(), draft.layout(), mode, ends, [](const SmtpField& field, const SmtpForm& form) {
            return smtpFieldOptions(field, kLanguageEnglish, form.country);
        });
    return draft;
}

// Each row's key gives its value back on its own, onto the values the dialog opens with. The
// operator directory's lists are looked up only once every key is in, which the profile tests
// cover.
template <typename Draft, typename Rows>
void checkKeysComeBack(const Rows& rows, const QList<SettingKey<Draft>>& keys, const Draft& filled,
                       const Draft& opening) {
    // The sizes are compared first because the loop walks the keys by the position of the row; a
    // mismatch leaves the helper before at() could run past the end.
    QCOMPARE(keys.size(), qsizetype(std::size(rows)));
    qsizetype index = 0;
    for (const auto& row : rows) {
        // The index moves on before any of the skips below, so rows and keys stay in step even
        // when a row is not checked further.
        const SettingKey<Draft>& key = keys.at(index++);
        QCOMPARE(key.name, QString::fromLatin1(row.key));
        if (!key.offered(filled) || isDirectoryList(row.source))
            continue;
        // A key may have no value to give for this draft; there is then nothing to put back, and
        // the row is passed over.
        const auto value = key.valueOf(filled);
        if (!value)
            continue;
        // Each row starts again from the opening values. With one shared draft, a value could seem
        // to come back through its own key when an earlier key had set it.
        Draft opened = opening;
        // Whether the directory gives the network texts follows the mode key.
        if constexpr (requires { opened.form.mode; })
            opened.form.mode = filled.form.mode;
        // apply() takes text while valueOf() gives JSON, so the value is turned into a string on
        // the way: the number 5 goes in as "5".
        const auto problem = key.apply(opened, value->toVariant().toString());
        QVERIFY2(!problem, qPrintable(QString::fromLatin1(row.key) + QStringLiteral(": ") +
                                      problemText(problem)));
        // The comparison is between JSON values, so a number that came back as a string would fail
        // even with the same digits.
        QVERIFY2(key.valueOf(opened) == value, row.key);
    }
}

// The draft is changed in place, and the result is empty when the profile opened without a
// problem. The context is new for each call, so one opening passes nothing to the next through it.
template <typename Draft>
std::optional<Message> openProfile(const QByteArray& json, const char* command,
                                   const QList<SettingKey<Draft>>& keys, Draft& draft) {
    ProfileContext context;
    return openProfileOnto<Draft>(
        json, QLatin1String(command), keys, [](Draft&) { return std::optional<Message>(); }, draft,
        context);
}
} // namespace

// Test table columns hold their values as metatypes, so addColumn() and QFETCH need Ends declared
// as one. The macro specialises a Qt template and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Ends)

class TestFieldKeys : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Every model gets two menu rows, one for each end. Each of the other two forms adds four, two
    // modes by two ends, when the model has it enabled, so a model with both has ten rows.
    void keysComeBack_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Ends>("ends");
        for (int model = 1; model <= kModelCount; ++model) {
            for (const Ends ends : {Ends::First, Ends::Last}) {
                const char* end = ends == Ends::Last ? "last" : "first";
                // The menu branch of keysComeBack() does not read the mode; it is filled in
                // because a row needs a value for every column.
                QTest::addRow("menu, model %d, %s", model, end)
                    << QStringLiteral("menu") << model << kAutoMode << ends;
                for (const int mode : {kAutoMode, kManualMode}) {
                    const char* modeName = mode == kAutoMode ? "auto" : "manual";
                    if (modelInfo(model).mmsEnabled)
                        QTest::addRow("mms, model %d, %s, %s", model, modeName, end)
                            << QStringLiteral("mms") << model << mode << ends;
                    if (modelInfo(model).smtpEnabled)
                        QTest::addRow("smtp, model %d, %s, %s", model, modeName, end)
                            << QStringLiteral("smtp") << model << mode << ends;
                }
            }
        }
    }
    void keysComeBack() {
        QFETCH(QString, command);
        QFETCH(int, model);
        QFETCH(int, mode);
        QFETCH(Ends, ends);
        if (command == QLatin1String("menu")) {
            const CameraDraft filled = cameraFilled(model, ends);
            checkKeysComeBack(cameraFields(), cameraKeys(), filled, cameraOpening(model));
            // The composite fields show the text they were given.
            for (const CameraField& field : cameraFields()) {
                // checkKeysComeBack() only compares a key with itself, so a key that changed a
                // text on the way in and then repeated the changed text would pass there.
                // Comparing with the text first written catches that.
                if (field.holdsOneNumber() || !field.offered(filled.layout))
                    continue;
                const QString text = compositeAtEnd(field, filled.layout, ends);
                QCOMPARE(keyNamed(cameraKeys(), QLatin1String(field.key))
                             .valueOf(filled)
                             .value_or(QJsonValue()),
                         QJsonValue(text));
            }
        } else if (command == QLatin1String("mms")) {
            // The opening draft is built with the same model data as the one in mmsFilled(), so
            // the two differ only in their forms.
            checkKeysComeBack(mmsFields(), mmsKeys(), mmsFilled(model, mode, ends),
                              MmsDraft{modelInfo(model).mms, model, {}, {}});
        } else {
            checkKeysComeBack(smtpFields(), smtpKeys(), smtpFilled(model, mode, ends),
                              SmtpDraft{modelInfo(model).smtp, {}, {}});
        }
    }

    // The composite fields at their limits: what the dialog keeps is taken, what it would
    // correct is refused with a message naming the key and the value.
    void compositeLimits_data() {
        // The kept column is what the key gives back, which need not be the text that went in:
        // e179:59:59 is kept as E179:59:59.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("kept"); // empty: refused
        const auto add = [](const char* name, int model, const char* key, const char* value,
                            const char* kept) {
            QTest::newRow(name) << model << QString::fromLatin1(key) << QString::fromLatin1(value)
                                << QString::fromLatin1(kept);
        };
        add("timer 23:59", 1, "timer1-stop", "23:59", "23:59");
        add("timer 24:00", 1, "timer1-stop", "24:00", "");
        add("timer minute 60", 1, "timer2-start", "12:60", "");
        // The number of parts is fixed for each key: this one refuses seconds, while
        // time-lapse-period below refuses a text without them.
        add("timer with seconds", 1, "timer1-start", "12:00:00", "");
        add("time lapse 59 seconds", 1, "time-lapse-period", "23:59:59", "23:59:59");
        add("time lapse 60 seconds", 1, "time-lapse-period", "00:00:60", "");
        add("time lapse without seconds", 1, "time-lapse-period", "01:02", "");
        add("longitude at its largest", 13, "longitude", "W180:00:00", "W180:00:00");
        add("longitude largest, 1 minute", 13, "longitude", "E180:01:00", "");
        add("longitude largest, 1 second", 13, "longitude", "E180:00:01", "");
        add("longitude past its largest", 13, "longitude", "E181:00:00", "");
        add("longitude below its largest", 13, "longitude", "e179:59:59", "E179:59:59");
        add("longitude 60 minutes", 13, "longitude", "E10:60:00", "");
        add("longitude with a latitude letter", 13, "longitude", "N10:00:00", "");
        add("latitude at its largest", 11, "latitude", "N90:00:00", "N90:00:00");
        add("latitude largest, 1 minute", 11, "latitude", "S90:01:00", "");
        add("latitude largest, 1 second", 11, "latitude", "S90:00:01", "");
        // Short parts are taken and then padded, but only the minutes and seconds: s5:6:7 becomes
        // S5:06:07, with the degrees left at one digit.
        add("latitude one-digit parts", 11, "latitude", "s5:6:7", "S5:06:07");
        add("serial ZZZZ", 1, "serial", "ZZZZ", "ZZZZ");
        add("serial ZZZ", 1, "serial", "ZZZ", "");
        add("serial ZZZZZ", 1, "serial", "ZZZZZ", "");
        add("serial in lower case", 1, "serial", "a1z9", "A1Z9");
        add("serial with a dash", 1, "serial", "AB-1", "");
        add("wireless password 4 digits", 14, "wireless-password", "9999", "9999");
        add("wireless password 5 digits", 14, "wireless-password", "12345", "");
        add("wireless password with a letter", 14, "wireless-password", "12a4", "");
        // The spaces around the value go but its leading zeros stay, so the code has to be held as
        // text; as a number it would come back as 42.
        add("wireless password trimmed", 14, "wireless-password", " 0042 ", "0042");
    }
    void compositeLimits() {
        QFETCH(int, model);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, kept);
        const CameraDraft opening = cameraOpening(model);
        const SettingKey<CameraDraft>& found = keyNamed(cameraKeys(), key);
        // A row must name a model whose dialog has the field, which is why the longitude, latitude
        // and password rows use other models than the rest.
        QVERIFY(found.offered(opening));
        // The key works on a copy so that the opening draft stays unchanged for the comparison
        // after a refusal.
        CameraDraft draft = opening;
        const auto refusal = found.apply(draft, value);
        const QString problem = problemText(refusal);
        if (kept.isEmpty()) {
            QVERIFY(refusal);
            QVERIFY2(problem.startsWith(key + QStringLiteral(": ")), qPrintable(problem));
            // A refused value is named, unless it is a secret code: that is never repeated.
            QCOMPARE(problem.contains(QLatin1Char('"') + value + QLatin1Char('"')),
                     key != QLatin1String("wireless-password"));
            // A refusal must leave the field as it was, with no part of the text taken over: after
            // 12:60 the hour may not have become 12.
            QCOMPARE(found.valueOf(draft), found.valueOf(opening));
        } else {
            QVERIFY2(!refusal, qPrintable(problem));
            // An empty result turns into a JSON null, which never equals the kept text, so a lost
            // value shows up as a failed comparison.
            QCOMPARE(found.valueOf(draft).value_or(QJsonValue()), QJsonValue(kept));
        }
    }

    // The messages velltarn has always given for the composite keys.
    void compositeMessages_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("message");
        QTest::newRow("time") << 1 << "timer1-start=24:00"
                              << "timer1-start: \"24:00\" is not HH:MM (hours 0..23, minutes "
                                 "0..59)";
        QTest::newRow("time with seconds")
            << 1 << "time-lapse-period=1:2"
            << "time-lapse-period: \"1:2\" is not HH:MM:SS (hours 0..23, minutes and seconds "
               "0..59)";
        QTest::newRow("serial") << 1 << "serial=ZZZ"
                                << "serial: \"ZZZ\" is not 4 characters of 0-9 and A-Z";
        QTest::newRow("longitude")
            << 13 << "longitude=E180:00:01"
            << "longitude: \"E180:00:01\" is not E|W then DDD:MM:SS, e.g. E123:34:56, at most "
               "180:00:00";
        QTest::newRow("latitude") << 13 << "latitude=N91:00:00"
                                  << "latitude: \"N91:00:00\" is not S|N then DD:MM:SS, e.g. "
                                     "S12:34:56, at most 90:00:00";
        QTest::newRow("wireless password") << 14 << "wireless-password=12345"
                                           << "wireless-password: the value is not 0 to 4 digits";
    }
    void compositeMessages() {
        QFETCH(int, model);
        QFETCH(QString, setting);
        QFETCH(QString, message);
        CameraDraft draft = cameraOpening(model);
        // Only the first equals sign divides the setting. In timer1-start=24:00 it is at position
        // 12, so the key is the 12 characters before it and the value begins at 13.
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        const auto problem =
            applySettings(cameraKeys(), draft, {{setting.left(equals), setting.mid(equals + 1)}},
                          Message::verbatim(QStringLiteral("test")));
        QCOMPARE(problemText(problem), message);
    }

    // A profile saved from any dialog writes its lists in lower case.
    void profileListsInLowerCase_data() { addCommandModelRows(); }
    void profileListsInLowerCase() {
        QFETCH(QString, command);
        QFETCH(int, model);
        QJsonObject profile;
        QStringList lists;
        // The three tables have different row types, so the lambda is generic. It leaves out the
        // operator directory's lists, whose casing this test therefore does not check.
        const auto listKeys = [&lists](const auto& rows) {
            for (const auto& row : rows) {
                if (row.isList() && !isDirectoryList(row.source))
                    lists << QLatin1String(row.key);
            }
        };
        if (command == QLatin1String("menu")) {
            profile = profileWith(cameraKeys(), "menu", cameraFilled(model, Ends::Last), true);
            listKeys(cameraFields());
        } else if (command == QLatin1String("mms")) {
            profile =
                profileWith(mmsKeys(), "mms", mmsFilled(model, kManualMode, Ends::Last), true);
            listKeys(mmsFields());
        } else {
            profile =
                profileWith(smtpKeys(), "smtp", smtpFilled(model, kManualMode, Ends::Last), true);
            listKeys(smtpFields());
        }
        int checked = 0;
        for (const QString& key : std::as_const(lists)) {
            // A list key that the profile does not hold is passed over, which is why the count
            // below is needed.
            if (!profile.contains(key))
                continue;
            const QString value = profile.value(key).toString();
            QVERIFY2(!value.isEmpty(), qPrintable(key));
            // Digits and signs are the same in both casings, so 12mp passes and 12MP fails.
            QCOMPARE(value, value.toLower());
            ++checked;
        }
        // Without this the test would pass when no key of the table was found in the profile at
        // all.
        QVERIFY(checked > 0);
    }

    // Profiles saved before every list was written in lower case open as they always did.
    void profilesInTheDialogsSpellingOpen() {
        CameraDraft camera = cameraOpening(4);
        // Only some of the menu's keys are given, in mixed casing; the draft already holds opening
        // values for the others.
        const QByteArray cameraJson = R"({"profile": "menu", "mode": "Camera+Video",
            "beep": "On", "date-format": "DDMMYY", "image-size": "12MP", "time-stamp": "Off"})";
        auto problem = openProfile(cameraJson, "menu", cameraKeys(), camera);
        QVERIFY2(!problem, qPrintable(problemText(problem)));
        QCOMPARE(camera.form.cameraMode, 2);
        QCOMPARE(camera.form.beepSound, 1);
        QCOMPARE(camera.form.dateFormat, 2);
        // The index of an image size depends on the model's list, so the entry is looked up in the
        // layout instead of comparing with a fixed number.
        QCOMPARE(camera.layout.imageSizes.value(camera.form.imageSize), QStringLiteral("12MP"));
        // Off is index 1 here while On is index 1 for beep-sound above: each list has its own
        // order, so one on/off mapping cannot serve them all.
        QCOMPARE(camera.form.timeStamp, 1);
        // Saving the opened draft again shows that the old spelling is not carried along:
        // Camera+Video comes out as camera+video.
        const QJsonObject saved = profileWith(cameraKeys(), "menu", camera, true);
        QCOMPARE(saved.value(QLatin1String("mode")).toString(), QStringLiteral("camera+video"));
        QCOMPARE(saved.value(QLatin1String("beep")).toString(), QStringLiteral("on"));
        QCOMPARE(saved.value(QLatin1String("image-size")).toString(), QStringLiteral("12mp"));

        MmsDraft mms{modelInfo(4).mms, 4, {}, {}};
        const QByteArray mmsJson = R"({"profile": "mms", "mode": "Manual", "status": "VGA",
            "apn-type": "CSD", "phone-type": "International"})";
        problem = openProfile(mmsJson, "mms", mmsKeys(), mms);
        QVERIFY2(!problem, qPrintable(problemText(problem)));
        QCOMPARE(mms.form.mode, kManualMode);
        QCOMPARE(mms.form.apnType, 1);
        QCOMPARE(mms.form.phoneType, 1);
        const QJsonObject mmsSaved = profileWith(mmsKeys(), "mms", mms, true);
        QCOMPARE(mmsSaved.value(QLatin1String("mode")).toString(), QStringLiteral("manual"));
        QCOMPARE(mmsSaved.value(QLatin1String("status")).toString(), QStringLiteral("vga"));
        QCOMPARE(mmsSaved.value(QLatin1String("apn-type")).toString(), QStringLiteral("csd"));

        SmtpDraft smtp{modelInfo(4).smtp, {}, {}};
        // AUTO and Sms match neither the lower-case form nor each other's casing, so entries have
        // to be found without regard to case.
        problem = openProfile(QByteArray(R"({"profile": "smtp", "mode": "AUTO", "status": "Sms"})"),
                              "smtp", smtpKeys(), smtp);
        QVERIFY2(!problem, qPrintable(problemText(problem)));
        QCOMPARE(profileWith(smtpKeys(), "smtp", smtp, true).value(QLatin1String("status")),
                 QJsonValue(QStringLiteral("sms")));
    }
};

// This main creates a QCoreApplication and no GUI application, so a test added here cannot use
// widgets unless the macro is changed.
QTEST_GUILESS_MAIN(TestFieldKeys)
#include "test_field_keys.moc"
