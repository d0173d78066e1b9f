// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/record_kinds.h"

#include <QSet>
#include <QTest>

// What the record pipeline does alike for setup.dat and smtp.dat, run once for each kind: the
// reader and Load refuse what is no such file with the reason, the reader reads any byte
// without fault, and Auto fill takes exactly the directory's fields from the operator
// directory.
class TestRecordKinds : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    void refusesWhatIsNoRecordFile_data() {
        QTest::addColumn<RecordKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wellFormed"); // the values are read all the same
        QTest::addColumn<QString>("reason");  // how the problem starts
        for (const RecordKind kind : kRecordKinds) {
            forKind(kind, [kind]<typename Fixture>() {
                const char* name = kindName(kind);
                const QString notValid = QStringLiteral("not a valid %1").arg(name);
                const QByteArray valid = Fixture::file(Fixture::records(filledForm<Fixture>()));
                QByteArray noLineEnd = valid;
                noLineEnd[5 * kRecordSize + 59] = 'x';
                QByteArray noChecksumLineEnd = valid;
                noChecksumLineEnd[11 * kRecordSize + 58] = '\n';
                QByteArray changed = valid;
                changed[kRecordSize + 3] = char(changed[kRecordSize + 3] ^ 0x10);
                const auto row = [name](const char* what) {
                    return &QTest::addRow("%s: %s", name, what);
                };
                *row("empty") << kind << QByteArray() << false
                              << "truncated: the file has 0 bytes; a record file has exactly 720";
                *row("cut short") << kind << valid.left(719) << false << "truncated";
                *row("without its checksum record")
                    << kind << valid.left(660) << false << "truncated";
                *row("one byte too many") << kind << valid + 'x' << false << notValid;
                *row("twice as long") << kind << valid + valid << false << notValid;
                *row("a record without CR LF")
                    << kind << noLineEnd << false
                    << notValid + QStringLiteral(": record 5 does not end in CR LF");
                *row("the checksum record without CR LF")
                    << kind << noChecksumLineEnd << false
                    << notValid + QStringLiteral(": record 11 does not end in CR LF");
                *row("zeros") << kind << QByteArray(720, '\0') << false
                              << notValid + QStringLiteral(": record 0 does not end in CR LF");
                *row("a text changed") << kind << changed << true << "checksum mismatch";
            });
        }
    }
    void refusesWhatIsNoRecordFile() {
        QFETCH(RecordKind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wellFormed);
        QFETCH(QString, reason);
        forKind(kind, [&]<typename Fixture>() {
            const auto reading = Fixture::read(bytes);
            QCOMPARE(reading.wellFormed, wellFormed);
            QVERIFY(!reading.valid);
            QVERIFY2(reading.problem.startsWith(reason), qPrintable(reading.problem));
        });
    }

    // Load refuses a file that is not its kind's, and says so: a damaged one, a foreign one,
    // and the other kind's file under this name.
    void loadRefusesWhatIsNotItsFile_data() {
        QTest::addColumn<RecordKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        for (const RecordKind kind : kRecordKinds) {
            forKind(kind, [kind]<typename Fixture>() {
                const char* name = kindName(kind);
                const QByteArray valid =
                    Fixture::file(Fixture::records(Fixture::form(kManualMode)));
                QByteArray flipped = valid;
                flipped[300] = char(flipped[300] ^ 0x01);
                QByteArray noLineEnd = valid;
                noLineEnd[59] = 'x';
                const RecordKind other =
                    kind == RecordKind::Setup ? RecordKind::Smtp : RecordKind::Setup;
                QByteArray otherFile;
                forKind(other, [&otherFile]<typename OtherFixture>() {
                    otherFile =
                        OtherFixture::file(OtherFixture::records(OtherFixture::form(kManualMode)));
                });
                QTest::addRow("%s: as written", name) << kind << valid << QStringLiteral("loaded");
                QTest::addRow("%s: a flipped bit", name) << kind << flipped << "damaged";
                QTest::addRow("%s: a record without its line end", name)
                    << kind << noLineEnd << "foreign";
                QTest::addRow("%s: the other kind's content", name)
                    << kind << otherFile
                    << QStringLiteral("foreign: holds %1").arg(kindName(other));
            });
        }
    }
    void loadRefusesWhatIsNotItsFile() {
        QFETCH(RecordKind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        forKind(kind, [&]<typename Fixture>() { QCOMPARE(Fixture::load(bytes), expected); });
    }

    // Any byte anywhere, in both code pages (a two-byte character of GBK can swallow a
    // text's ending zero): read without fault, every text within its record.
    void anyByteAnywhere_data() {
        QTest::addColumn<RecordKind>("kind");
        QTest::addColumn<QByteArray>("codePage");
        for (const RecordKind kind : kRecordKinds) {
            for (const char* codePage : {"IBM437", "GBK"})
                QTest::addRow("%s, %s", kindName(kind), codePage) << kind << QByteArray(codePage);
        }
    }
    void anyByteAnywhere() {
        QFETCH(RecordKind, kind);
        QFETCH(QByteArray, codePage);
        forKind(kind, [&codePage]<typename Fixture>() {
            const QByteArray file = Fixture::file(Fixture::records(filledForm<Fixture>()));
            for (int offset = 0; offset < kDataRecordCount * kRecordSize; ++offset) {
                if (offset % kRecordSize >= kLineEndOffset)
                    continue;
                for (const int value : {0x00, 0x01, 0x3F, 0x7F, 0x80, 0x81, 0xFE, 0xFF}) {
                    const auto reading = Fixture::read(
                        withStoredByte(file, offset, value, Fixture::addend()), codePage);
                    QVERIFY(reading.valid);
                    QVERIFY(Fixture::ownValuesFit(reading));
                    for (const auto& field : Fixture::Kind::fields()) {
                        if (field.isText())
                            QVERIFY((reading.values.*field.text).size() < kRecordSize);
                    }
                }
            }
        });
    }

    // Auto fill replaces the texts of exactly the fields the table marks as the directory's,
    // with the chosen operator's values; Manual mode keeps what the user typed.
    void autoFillTakesTheDirectoryFields_data() {
        QTest::addColumn<RecordKind>("kind");
        QTest::addColumn<int>("mode");
        for (const RecordKind kind : kRecordKinds) {
            QTest::addRow("%s, Auto", kindName(kind)) << kind << kAutoMode;
            QTest::addRow("%s, Manual", kindName(kind)) << kind << kManualMode;
        }
    }
    void autoFillTakesTheDirectoryFields() {
        QFETCH(RecordKind, kind);
        QFETCH(int, mode);
        forKind(kind, [mode]<typename Fixture>() {
            using Kind = typename Fixture::Kind;
            auto typed = Fixture::form(kAutoMode);
            typed.mode = mode;
            for (const auto& field : Kind::fields()) {
                if (field.isText())
                    typed.*field.text = QStringLiteral("typed ") + QLatin1String(field.key);
            }
            const auto filled = withDirectoryTexts<Kind>(typed);
            const auto entry = Kind::directoryEntry(typed.country, typed.operatorIndex);
            QSet<QString> values;
            for (const auto& text : Kind::directoryTexts)
                values << entry.*text.value;
            for (const auto& field : Kind::fields()) {
                if (!field.isText())
                    continue;
                const bool fromDirectory = mode == kAutoMode && field.has(FieldFlag::FromDirectory);
                const QString& value = filled.*field.text;
                QVERIFY2((value == typed.*field.text) == !fromDirectory, field.key);
                if (fromDirectory)
                    QVERIFY2(values.contains(value), field.key);
            }
        });
    }
};

QTEST_GUILESS_MAIN(TestRecordKinds)
#include "test_record_kinds.moc"
