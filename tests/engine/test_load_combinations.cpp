// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/record_kinds.h"
#include "mms/setup_format.h"
#include "network/operator_directory.h"

#include <QTest>
#include <functional>

// Load of a file whose every byte is a value its field takes, in a combination the dialog never
// writes in the file's mode: the dialog could show each value, but not together, or its
// Generate would write other bytes. Such a file is refused with the setting that does not fit,
// rather than shown as something it is not. Each row runs for the kind it names.

using RecordsChange = std::function<void(QList<SetupRecord>&)>;
Q_DECLARE_METATYPE(RecordsChange)

namespace {
// The operator count of the fixture's Auto-mode country, in the kind's own directory list.
template <typename Fixture> int operatorCount(int country) {
    if constexpr (std::is_same_v<Fixture, SetupFixture>)
        return mmsOperatorCount(country);
    else
        return gprsOperatorCount(country);
}

template <typename Fixture> int countryCount() {
    if constexpr (std::is_same_v<Fixture, SetupFixture>)
        return kCountryCount;
    else
        return kGprsCountryCount;
}

// The rows every kind runs: `formChange` changes the form Generate would take, `change` the
// records it built.
template <typename Fixture> void addSharedRows(RecordKind kind) {
    using Kind = typename Fixture::Kind;
    using Form = typename Kind::Form;
    const char* name = kindName(kind);
    const QString prefix = QString::fromLatin1(Fixture::prefix);
    const auto row = [&](const char* what, int mode, const RecordsChange& change,
                         const QString& expected) {
        QTest::addRow("%s: %s", name, what) << kind << mode << change << expected;
    };
    const Form autoForm = Fixture::form(kAutoMode);
    row("Auto mode, as the dialog writes it", kAutoMode, {}, QStringLiteral("loaded"));
    row("Manual mode, as the dialog writes it", kManualMode, {}, QStringLiteral("loaded"));
    row(
        "Auto mode, an operator one past the country's list", kAutoMode,
        [count = operatorCount<Fixture>(autoForm.country)](QList<SetupRecord>& records) {
            records[0][Kind::operatorOffset] = uchar(count);
        },
        QStringLiteral("other model: ") + prefix + QStringLiteral("operator"));
    row(
        "Auto mode, a country beyond the directory", kAutoMode,
        [count = countryCount<Fixture>()](QList<SetupRecord>& records) {
            records[0][Kind::countryOffset] = uchar(count);
        },
        QStringLiteral("other model: ") + prefix + QStringLiteral("country"));
    // The APN is the one text both kinds take from the directory.
    const auto apn = std::find_if(Kind::fields().begin(), Kind::fields().end(),
                                  [](const auto& field) { return QByteArray(field.key) == "apn"; });
    row(
        "Auto mode, an APN typed as only Manual mode takes it", kAutoMode,
        [record = apn->record](QList<SetupRecord>& records) {
            records[record] = textRecord(QStringLiteral("elsewhere.example"), "IBM437");
        },
        QStringLiteral("other model: ") + Kind::settingName(*apn, Fixture::layout()));
    // The camera reads a text up to its zero; the character count after it must agree, and
    // nothing may follow the zero.
    row(
        "a text whose character count is not its own", kManualMode,
        [record = apn->record](QList<SetupRecord>& records) {
            records[record][kTextLengthOffset] = uchar(records[record][kTextLengthOffset] + 1);
        },
        QStringLiteral("other model"));
    row(
        "bytes after the end of a text", kManualMode,
        [record = apn->record](QList<SetupRecord>& records) {
            records[record][kTextLengthOffset - 2] = 'x';
        },
        QStringLiteral("other model"));
    row(
        "Manual mode, the network bytes of a country", kManualMode,
        [](QList<SetupRecord>& records) { records[0][Kind::countryOffset] = 3; },
        QStringLiteral("other model: ") + prefix + QStringLiteral("country"));
    row(
        "Manual mode, an operator beside the Manual-mode country", kManualMode,
        [](QList<SetupRecord>& records) { records[0][Kind::operatorOffset] = 1; },
        QStringLiteral("other model: ") + prefix + QStringLiteral("operator"));
}
} // namespace

class TestLoadCombinations : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    void combination_data() {
        QTest::addColumn<RecordKind>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<RecordsChange>("change");
        QTest::addColumn<QString>("expected");
        addSharedRows<SetupFixture>(RecordKind::Setup);
        addSharedRows<SmtpFixture>(RecordKind::Smtp);

        const auto setupRow = [](const char* what, int mode, const RecordsChange& change,
                                 const char* expected) {
            QTest::addRow("setup.dat: %s", what)
                << RecordKind::Setup << mode << change << QString::fromLatin1(expected);
        };
        // The Auto-mode APN-type list holds "APN" alone.
        setupRow(
            "Auto mode with CSD", kAutoMode,
            [](QList<SetupRecord>& records) { records[0][SetupOffset::ApnType] = 1; },
            "other model: mms.apn_type");
        setupRow(
            "a second recipient without a first", kAutoMode,
            [](QList<SetupRecord>& records) {
                records[SetupText::Phone] = textRecord(QString(), "IBM437");
                records[SetupText::Email] = textRecord(QString(), "IBM437");
                records[SetupText::Recipient2] = textRecord(QStringLiteral("87654321"), "IBM437");
            },
            "other model: check \"Phone & Email Error(0)\"");
    }
    void combination() {
        QFETCH(RecordKind, kind);
        QFETCH(int, mode);
        QFETCH(RecordsChange, change);
        QFETCH(QString, expected);
        forKind(kind, [&]<typename Fixture>() {
            QList<SetupRecord> records = Fixture::records(Fixture::form(mode));
            if (change)
                change(records);
            QCOMPARE(Fixture::load(Fixture::file(records)), expected);
        });
    }
};

QTEST_GUILESS_MAIN(TestLoadCombinations)
#include "test_load_combinations.moc"
