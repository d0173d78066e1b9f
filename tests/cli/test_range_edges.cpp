// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_fields.h"
#include "camera/camera_rules.h"
#include "cli/run_cli.h"
#include "common/catalogue.h"
#include "common/languages.h"
#include "common/text_table.h"
#include "mms/mms_fields.h"
#include "mms/mms_layout.h"
#include "network/operator_directory.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_layout.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// The edges of every range a writing command takes, walked from the field tables: the last value
// accepted and the first refused on both sides, and a list position one past the end, given by
// --set and by a settings file (a profile). An accepted value is written; a refused one ends in
// a usage error and writes nothing.
class TestRangeEdges : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The rows are computed while the test runs, so a new field in a table gets its rows without a
    // change here, as long as its kind or source is handled below.
    void edge_data();
    void edge();
};

namespace {
// One value for one key, with the outcome expected of it. The defaults describe a refused text
// value, so the helpers below set only what differs. Each entry becomes two rows in edge_data(),
// one for each way of giving the setting.
struct Edge {
    QString command;
    int model = 0;
    QString key;
    QString value;
    bool accepted = false;
    // Settings the value needs besides the command's usual ones (the unit of an interval).
    QStringList alongside;
    // A settings file gives the value as a JSON number instead of a text.
    bool number = false;
    // An operator taken by its position may still lack what Generate needs (exit 1): the key
    // took the value all the same.
    bool checkMayRefuse = false;
};

// The result is a base to copy: addRange() and addTexts() fill in the value and the outcome on
// their own copies, so one base serves many edges.
Edge edgeOf(const QString& command, int model, const QString& key) {
    Edge edge;
    edge.command = command;
    edge.model = model;
    edge.key = key;
    return edge;
}

// What an mms run is given in addition to the key under test, so that a refusal can be put down to
// that key.
const QStringList kUsualMms{QStringLiteral("email=cam@example.org")};
// The same for smtp, which is given a server, a port, a sender with a password and a recipient.
const QStringList kUsualSmtp{QStringLiteral("server=smtp.example.org"), QStringLiteral("port=25"),
                             QStringLiteral("sender=cam@example.org"),
                             QStringLiteral("sender-password=pw1234"),
                             QStringLiteral("recipient=me@example.org")};

// Binds the language, so that the function can be handed to cameraFieldOptions(), which supplies
// just the key of a list.
QStringList englishList(const char* listKey) {
    return localOptions(QString::fromLatin1(listKey), kLanguageEnglish);
}

// The first model of each dialog kind: the kinds differ in their fields, the models of one kind
// only in the lengths of their lists.
template <typename Kind>
QList<int> firstModelOfEachKind(Kind ModelInfo::*kind, bool ModelInfo::*enabled) {
    // Walks the models upwards from 1 and keeps a model when its kind hasn't been seen yet: kinds
    // A, A, B, A give models 1 and 3. The kind is read through a member pointer, so the same walk
    // serves camera, MMS and e-mail.
    QList<int> models;
    QList<Kind> seen;
    for (int model = 1; model <= kModelCount; ++model) {
        const ModelInfo& info = modelInfo(model);
        // A null enabled pointer means that no model is left out. Otherwise a model without the
        // feature is passed over before its kind is noted, so a later, enabled model of that kind
        // can still stand for it.
        if ((enabled && !(info.*enabled)) || seen.contains(info.*kind))
            continue;
        seen << info.*kind;
        models << model;
    }
    return models;
}

// min - 1, min, max, max + 1.
void addRange(QList<Edge>& edges, const Edge& base, IntRange range) {
    // A range of 1 to 12 gives 0 refused, 1 and 12 accepted, and 13 refused. The neighbours are
    // computed as plain int, so a range must not reach the limits of that type.
    for (const auto& [value, accepted] : {std::pair{range.min - 1, false},
                                          {range.min, true},
                                          {range.max, true},
                                          {range.max + 1, false}}) {
        Edge edge = base;
        edge.value = QString::number(value);
        edge.accepted = accepted;
        // In a profile these values are written as JSON numbers; on the command line they are text
        // like any other.
        edge.number = true;
        edges << edge;
    }
}

// For values that aren't plain integers, or that are to be given as text. The number flag keeps
// its default, so a profile holds them as JSON strings.
void addTexts(QList<Edge>& edges, const Edge& base, const QStringList& accepted,
              const QStringList& refused) {
    for (const QString& value : accepted) {
        Edge edge = base;
        edge.value = value;
        edge.accepted = true;
        edges << edge;
    }
    for (const QString& value : refused) {
        Edge edge = base;
        edge.value = value;
        // The outcome is left at its default, which is refused.
        edges << edge;
    }
}

void addCameraEdges(QList<Edge>& edges) {
    // With no enabled flag to pass, every camera kind is represented, and model 1 is always among
    // the models tested.
    for (const int model : firstModelOfEachKind(&ModelInfo::camera, nullptr)) {
        const CameraLayout layout = cameraLayoutForModel(model);
        for (const CameraField& field : cameraFields()) {
            // A field the layout doesn't offer has no edges to test on this model, and one that
            // holds more than a single number can't be walked as a range. Some of those get fixed
            // values further down.
            if (!field.holdsOneNumber() || !field.offered(layout))
                continue;
            const Edge base = edgeOf(QStringLiteral("menu"), model, QString::fromLatin1(field.key));
            // The interval is recognised by the form member it fills, not by its key. Its limits
            // depend on the unit, so it is walked once for each unit, and this case has to come
            // before the general one for numbers, which would use the field's own range.
            if (field.number == &CameraForm::interval) {
                for (const auto& [unit, name] :
                     {std::pair{kIntervalUnitSecond, "second"}, {kIntervalUnitMinute, "minute"}}) {
                    // The unit travels with the edge, because the same number can be inside the
                    // range for minutes and outside it for seconds, or the other way round.
                    Edge withUnit = base;
                    withUnit.alongside
                        << QStringLiteral("interval-unit=%1").arg(QLatin1String(name));
                    addRange(edges, withUnit, intervalRange(unit));
                }
            } else if (field.kind == FieldKind::Number) {
                addRange(edges, base, field.range);
            } else if (field.kind == FieldKind::Count) {
                // Counting starts at 1 and ends at the length of the option list for this layout:
                // with five options, 1 and 5 are accepted while 0 and 6 are refused.
                addRange(edges, base,
                         {1, int(cameraFieldOptions(field, layout, englishList).size())});
            }
        }
        const Edge timer = edgeOf(QStringLiteral("menu"), model, QStringLiteral("timer1-start"));
        // Each refused time breaks one part only: the hour in 24:00, the minute in 23:60.
        addTexts(edges, timer, {QStringLiteral("00:00"), QStringLiteral("23:59")},
                 {QStringLiteral("24:00"), QStringLiteral("23:60")});
        const Edge lapse =
            edgeOf(QStringLiteral("menu"), model, QStringLiteral("time-lapse-period"));
        // The same with seconds added: the hour, the second and the minute are each pushed one
        // past their end in turn, with the other parts still allowed.
        addTexts(
            edges, lapse, {QStringLiteral("00:00:00"), QStringLiteral("23:59:59")},
            {QStringLiteral("24:00:00"), QStringLiteral("23:59:60"), QStringLiteral("23:60:00")});
        // Only some layouts have coordinates, so these edges are added for those alone.
        if (layout.hasCoordinates) {
            const Edge longitude =
                edgeOf(QStringLiteral("menu"), model, QStringLiteral("longitude"));
            // The limit is 180 degrees exactly, so a single second more is refused. E12:60:00 and
            // E12:00:60 lie well inside it and are refused for the 60 alone: minutes and seconds
            // have their own limit and are not carried over. Both letters occur among the accepted
            // values.
            addTexts(edges, longitude, {QStringLiteral("E180:00:00"), QStringLiteral("W0:00:00")},
                     {QStringLiteral("E180:00:01"), QStringLiteral("W181:00:00"),
                      QStringLiteral("E12:60:00"), QStringLiteral("E12:00:60")});
            const Edge latitude = edgeOf(QStringLiteral("menu"), model, QStringLiteral("latitude"));
            // Latitude follows the same pattern with 90 degrees as its limit.
            addTexts(edges, latitude, {QStringLiteral("N90:00:00"), QStringLiteral("S0:00:00")},
                     {QStringLiteral("N90:00:01"), QStringLiteral("S91:00:00"),
                      QStringLiteral("N45:60:00"), QStringLiteral("N45:00:60")});
        }
        if (layout.hasWirelessPassword) {
            const Edge code =
                edgeOf(QStringLiteral("menu"), model, QStringLiteral("wireless-password"));
            // Four digits are the most the code can have: 9999 is accepted and a fifth digit is
            // refused.
            addTexts(edges, code, {QString(), QStringLiteral("9999")}, {QStringLiteral("99999")});
        }
    }
}

// The fields of the MMS and e-mail tables that hold a number or a position in a numbered list.
template <typename Field, typename Layout>
void addRecordEdges(QList<Edge>& edges, const QString& command, int model,
                    const QList<Field>& fields, const Layout& layout, const QStringList& countries,
                    const std::function<int(int country)>& operatorCount, int country) {
    // Serves both record tables: the field and layout types are template parameters, and the lists
    // that differ, countries and operators, come in as arguments.
    for (const Field& field : fields) {
        if (!field.offered(layout))
            continue;
        const Edge base = edgeOf(command, model, QString::fromLatin1(field.key));
        // Where the options of a field come from decides what its edges are. The switch names the
        // sources one by one and has no default, which lets a compiler warn when a new source
        // isn't handled here.
        switch (field.source) {
        case OptionSource::None:
            // Without a list the field is either free text, which has no edges to walk, or a
            // number with a range of its own.
            if (!field.isText())
                addRange(edges, base, field.range);
            break;
        case OptionSource::HourList: {
            // Remote control answers the phone the file names.
            Edge withPhone = base;
            withPhone.alongside << QStringLiteral("phone=01701234567");
            // Both 0 and 24 are accepted, so the list takes 25 values and 25 is the first one past
            // its end.
            addTexts(edges, withPhone, {QStringLiteral("0"), QStringLiteral("24")},
                     {QStringLiteral("25")});
            break;
        }
        case OptionSource::MmsCountries:
        case OptionSource::GprsCountries: {
            // Positions start at 0, so the length of the list is itself the first value refused:
            // with 40 countries, 39 is taken and 40 is not. The last country may still lead to
            // exit code 1, which the flag allows for.
            Edge anyOperator = base;
            anyOperator.checkMayRefuse = true;
            addTexts(edges, anyOperator, {QString::number(countries.size() - 1)},
                     {QString::number(countries.size())});
            break;
        }
        case OptionSource::MmsOperators:
        case OptionSource::GprsOperators: {
            // An operator's position counts within its country, so the country goes alongside, and
            // the count is asked for that same country. With three operators, 2 is accepted and 3
            // refused.
            Edge inCountry = base;
            inCountry.checkMayRefuse = true;
            inCountry.alongside << QStringLiteral("country=%1").arg(country);
            addTexts(edges, inCountry, {QString::number(operatorCount(country) - 1)},
                     {QString::number(operatorCount(country))});
            break;
        }
        case OptionSource::TextTable:
        case OptionSource::Untranslated:
        case OptionSource::CameraModes:
        case OptionSource::ImageSizes:
        case OptionSource::VideoSizes:
        case OptionSource::SerialCharacters:
        case OptionSource::StatusList:
            // Lists of texts: a position is no value they take.
            break;
        }
    }
}

QList<Edge> allEdges() {
    QList<Edge> edges;
    addCameraEdges(edges);
    // The position is looked up by name, so it stays right when the list is reordered. The name
    // has to be in the list: indexOf() would give -1 otherwise, and that would be passed on as a
    // country.
    const int germany =
        int(mmsCountryList(kLanguageEnglish).indexOf(QStringLiteral("Deutschland")));
    for (const int model : firstModelOfEachKind(&ModelInfo::mms, &ModelInfo::mmsEnabled))
        addRecordEdges(edges, QStringLiteral("mms"), model, mmsFields(), mmsLayoutForModel(model),
                       mmsCountryList(kLanguageEnglish), mmsOperatorCount, germany);
    // Looked up again, because the GPRS list is a list of its own and a position in the MMS list
    // says nothing about it.
    const int gprsGermany =
        int(gprsCountryList(kLanguageEnglish).indexOf(QStringLiteral("Deutschland")));
    for (const int model : firstModelOfEachKind(&ModelInfo::smtp, &ModelInfo::smtpEnabled))
        addRecordEdges(edges, QStringLiteral("smtp"), model, smtpFields(),
                       smtpLayoutForModel(model), gprsCountryList(kLanguageEnglish),
                       gprsOperatorCount, gprsGermany);
    return edges;
}

// A command other than menu or mms counts as smtp, so a new command needs a case of its own here.
QString fileOf(const QString& command) {
    if (command == QLatin1String("menu"))
        return QStringLiteral("menu.dat");
    return command == QLatin1String("mms") ? QStringLiteral("setup.dat")
                                           : QStringLiteral("smtp.dat");
}
} // namespace

void TestRangeEdges::edge_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("number");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("checkMayRefuse");
    QTest::addColumn<bool>("fromProfile");
    const QList<Edge> edges = allEdges();
    // Guards against a test that passes because it has hardly any rows, for example when a table
    // comes back empty.
    QVERIFY(edges.size() > 100);
    for (const Edge& edge : edges) {
        // What the single value needs comes first, then the usual settings of the command. The
        // menu command gets no usual ones.
        QStringList settings = edge.alongside;
        if (edge.command == QLatin1String("mms"))
            settings << kUsualMms;
        if (edge.command == QLatin1String("smtp"))
            settings << kUsualSmtp;
        for (const bool fromProfile : {false, true}) {
            // The name carries everything that tells two rows apart, as in "menu model 1,
            // timer1-start=24:00, profile", so a failure can be traced to its edge without a
            // debugger.
            QTest::addRow("%s model %d, %s=%s%s, %s", qPrintable(edge.command), edge.model,
                          qPrintable(edge.key), qPrintable(edge.value),
                          qPrintable(edge.alongside.isEmpty()
                                         ? QString()
                                         : QStringLiteral(" (") +
                                               edge.alongside.join(QLatin1Char(' ')) +
                                               QLatin1Char(')')),
                          fromProfile ? "profile" : "--set")
                << edge.command << edge.model << settings << edge.key << edge.value << edge.number
                << edge.accepted << edge.checkMayRefuse << fromProfile;
        }
    }
}

void TestRangeEdges::edge() {
    QFETCH(QString, command);
    QFETCH(int, model);
    QFETCH(QStringList, settings);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, number);
    QFETCH(bool, accepted);
    QFETCH(bool, checkMayRefuse);
    QFETCH(bool, fromProfile);
    // Each row gets a folder of its own, so a file found after the run can only have been written
    // by that run.
    QTemporaryDir workspace;
    const QString card = workspace.filePath(QStringLiteral("card"));
    QVERIFY(QDir().mkpath(card));
    // The configuration file is named explicitly and lies in the temporary folder as well, next to
    // the card.
    QStringList arguments{command,
                          QStringLiteral("--model"),
                          QString::number(model),
                          QStringLiteral("--out"),
                          card,
                          QStringLiteral("--config"),
                          workspace.filePath(QStringLiteral("velltarn.ini"))};
    if (fromProfile) {
        QJsonObject profile;
        // Splits at the first equals sign only: the second call takes everything after it, so a
        // value that contains one itself stays whole.
        for (const QString& setting : settings)
            profile.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
        // Inserted last, because a JSON object holds a key once: if the usual settings already
        // gave this key, the tested value replaces theirs.
        profile.insert(key, number ? QJsonValue(value.toInt()) : QJsonValue(value));
        const QString path = workspace.filePath(QStringLiteral("profile.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(profile).toJson());
        // Closing flushes the text to the disk before the command opens the file.
        file.close();
        arguments << QStringLiteral("--settings") << path;
    } else {
        for (const QString& setting : settings)
            arguments << QStringLiteral("--set") << setting;
        // Also last, after the usual settings, so when one of them has the same key the tested
        // value is the later of the two.
        arguments << QStringLiteral("--set") << key + QLatin1Char('=') + value;
    }
    const int exitCode = runCli(arguments, "IBM437");
    const bool written = QFile::exists(QDir(card).filePath(fileOf(command)));
    // An edge that may lack something for Generate passes in two ways: exit code 1 with no file,
    // or the full success of the next branch. Exit code 2 still fails it, since that would mean
    // the key had refused the value.
    if (accepted && checkMayRefuse && exitCode == 1) {
        QVERIFY(!written);
    } else if (accepted) {
        QCOMPARE(exitCode, 0);
        QVERIFY(written);
    } else {
        // A refused value has to give exactly 2, even for an edge with checkMayRefuse set: code 1
        // would mean that the value got past the key.
        QCOMPARE(exitCode, 2);
        QVERIFY(!written);
    }
}

QTEST_GUILESS_MAIN(TestRangeEdges)
#include "test_range_edges.moc"
