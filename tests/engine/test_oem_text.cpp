// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/oem_text.h"

#include <QTest>

// Checks how text is converted to and from the bytes of an OEM code page, and how the code page is
// chosen from a Windows language identifier or from a code page number. Most tests are driven by
// tables: a function ending in _data adds the rows, and Qt Test then runs the function of the same
// name once per row, where QFETCH reads each column by its name and type. toOem and fromOem take
// and return whole values, while wideToOem writes into the caller's buffer and tells by its result
// whether the text fitted.
class TestOemText : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void codePageFollowsTheSystemLanguage_data() {
        QTest::addColumn<int>("systemLanguageId");
        QTest::addColumn<QByteArray>("codePage");
        QTest::newRow("Chinese (PRC)") << 2052 << QByteArray("GBK");
        QTest::newRow("English") << 1033 << QByteArray("IBM437");
        QTest::newRow("German (Liechtenstein)") << 5127 << QByteArray("IBM437");
        // 1028 is 0x0404 and 2052 is 0x0804, so both carry primary language 4 in their low ten
        // bits. A choice made from the primary language alone would give GBK here and fail this
        // row.
        QTest::newRow("Chinese (Taiwan)") << 1028 << QByteArray("IBM437");
    }
    void codePageFollowsTheSystemLanguage() {
        QFETCH(int, systemLanguageId);
        QFETCH(QByteArray, codePage);
        QCOMPARE(oemCodePageForSystemLanguage(systemLanguageId), codePage);
    }

    void codePageNamedByNumber_data() {
        QTest::addColumn<uint>("number");
        QTest::addColumn<QByteArray>("codePage");
        QTest::newRow("437 United States") << 437u << QByteArray("IBM437");
        QTest::newRow("936 Chinese (PRC)") << 936u << QByteArray("GBK");
        // The names follow no single pattern (IBM437, GBK, CP850), so they cannot be formed by
        // putting one prefix before the number.
        QTest::newRow("850 Western Europe") << 850u << QByteArray("CP850");
    }
    void codePageNamedByNumber() {
        QFETCH(uint, number);
        QFETCH(QByteArray, codePage);
        QCOMPARE(oemCodePageForNumber(number), codePage);
    }

    // Conversions in two code pages, one after the other, each give their own code page's
    // bytes: what one conversion learnt of a character is never used for the other.
    void codePagesDoNotMix() {
        // GBK has both characters, IBM437 only the first. The same é must come out as the two
        // bytes A8 A6 in one and as the single byte 82 in the other, so a mapping carried over
        // would show.
        const QString text = QStringLiteral("é中");
        // The second round starts with GBK after IBM437 has been used, so the switch is tested in
        // both directions.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(toOem(text, "GBK"), QByteArray("\xA8\xA6\xD6\xD0"));
            QCOMPARE(toOem(text, "IBM437"), QByteArray("\x82?"));
            QCOMPARE(fromOem("\xD6\xD0", "GBK"), QStringLiteral("中"));
            QCOMPARE(fromOem("\x84", "IBM437"), QStringLiteral("ä"));
        }
    }

    void convert_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QByteArray("IBM437") << QStringLiteral("apn.example:8080")
                               << QByteArray("apn.example:8080");
        QTest::newRow("IBM437 umlaut")
            << QByteArray("IBM437") << QStringLiteral("ä") << QByteArray("\x84");
        QTest::newRow("IBM437 lacks the euro sign")
            << QByteArray("IBM437") << QStringLiteral("a€b") << QByteArray("a?b");
        QTest::newRow("IBM437 lacks Chinese")
            << QByteArray("IBM437") << QStringLiteral("中文x") << QByteArray("??x");
        // U+1F600 takes two UTF-16 units in a QString, yet one question mark is expected:
        // replacement goes by character, not by unit.
        QTest::newRow("IBM437 lacks a character outside the BMP")
            << QByteArray("IBM437") << QStringLiteral("x\U0001F600y") << QByteArray("x?y");
        QTest::newRow("GBK Chinese")
            << QByteArray("GBK") << QStringLiteral("中文") << QByteArray("\xD6\xD0\xCE\xC4");
        // The literal is split because a hex escape takes in every hex digit that follows; written
        // together, the b would become part of \xD0.
        QTest::newRow("GBK keeps ASCII") << QByteArray("GBK") << QStringLiteral("a中b")
                                         << QByteArray("a\xD6\xD0"
                                                       "b");
        QTest::newRow("GBK lacks Thai")
            << QByteArray("GBK") << QStringLiteral("ก1") << QByteArray("?1");
        QTest::newRow("empty") << QByteArray("IBM437") << QString() << QByteArray();
        QTest::newRow("CP850 accent, as a Western European Windows gives")
            << QByteArray("CP850") << QStringLiteral("é") << QByteArray("\x82");
        // Windows writes the micro sign as 0xE6 in code page 437; the converter has no byte
        // for it.
        QTest::newRow("IBM437 micro sign")
            << QByteArray("IBM437") << QStringLiteral("5\u00B5s") << QByteArray("5\xE6s");
    }
    void convert() {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toOem(text, codePage), bytes);
    }

    void wideToOemWritesTheTerminatingZero() {
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        // Three bytes is the exact fit: D6, D0 and the zero. The result is 1 for success, not a
        // count of bytes.
        QCOMPARE(wideToOem(QStringLiteral("中"), "GBK", buffer, 3), 1);
        // The fourth byte must still be the filler, which shows that nothing is written past the
        // zero. The length is given because the expected bytes contain a zero.
        QCOMPARE(QByteArray(buffer, 4), QByteArray("\xD6\xD0\0x", 4));
    }

    // The text needs its bytes and a terminating zero; one byte less and nothing is written.
    void wideToOemRefusesATooSmallBuffer_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("no room for the zero")
            << QByteArray("IBM437") << QStringLiteral("abcd") << 4;
        // One character, but two bytes and a zero: a size check that counted characters would
        // wrongly accept 2.
        QTest::newRow("double-byte character") << QByteArray("GBK") << QStringLiteral("中") << 2;
        QTest::newRow("empty buffer") << QByteArray("IBM437") << QStringLiteral("a") << 0;
    }
    void wideToOemRefusesATooSmallBuffer() {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, text);
        QFETCH(int, size);
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        QCOMPARE(wideToOem(text, codePage, buffer, size), 0);
        // The real buffer is larger than any size passed in, so a stray write within its eight
        // bytes is caught here as a lost filler byte.
        QCOMPARE(QByteArray(buffer, sizeof buffer), QByteArray(8, 'x'));
    }

    void fromOemReadsBack_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("GBK Chinese")
            << QByteArray("GBK") << QByteArray("\xD6\xD0\xCE\xC4") << QStringLiteral("中文");
        QTest::newRow("IBM437 umlaut")
            << QByteArray("IBM437") << QByteArray("\x84") << QStringLiteral("ä");
        // Read back as Windows reads it: the micro sign, not the Greek letter mu.
        QTest::newRow("IBM437 micro sign")
            << QByteArray("IBM437") << QByteArray("1\xE6m") << QStringLiteral("1\u00B5m");
    }
    void fromOemReadsBack() {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(fromOem(bytes, codePage), text);
    }
};

QTEST_APPLESS_MAIN(TestOemText)
#include "test_oem_text.moc"
