// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/crc16.h"

#include <QTest>

class TestCrc16 : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void knownValues_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint16>("crc");
        QTest::newRow("check value") << QByteArray("123456789") << quint16(0x31C3);
        QTest::newRow("abc") << QByteArray("abc") << quint16(0x9DD6);
        QTest::newRow("nothing") << QByteArray() << quint16(0);
        QTest::newRow("one zero byte") << QByteArray(1, '\0') << quint16(0);
        QTest::newRow("fifty zero bytes") << QByteArray(50, '\0') << quint16(0);
    }
    void knownValues() {
        QFETCH(QByteArray, text);
        QFETCH(quint16, crc);
        QCOMPARE(crc16Xmodem(text), crc);
        // No state is kept between calls: the same bytes give the same checksum again.
        QCOMPARE(crc16Xmodem(text), crc);
    }

    // A file may be checksummed in pieces (a record file record by record): a call carries on
    // from the checksum of the bytes before.
    void continuesFromAnEarlierChecksum() {
        QCOMPARE(crc16Xmodem("56789", crc16Xmodem("1234")), quint16(0x31C3));
    }

    void aSecondRunWithoutResetGivesAnotherValue() {
        QVERIFY(crc16Xmodem("abc", crc16Xmodem("abc")) != 0x9DD6);
        QCOMPARE(crc16Xmodem("abc"), quint16(0x9DD6));
    }

    // The checksum carried from one piece to the next is 16 bits wide: what a long run leaves
    // holds everything the next piece needs, so pieces give the checksum of the whole.
    void piecesGiveTheChecksumOfTheWhole() {
        const quint16 first = crc16Xmodem("123456789");
        QCOMPARE(crc16Xmodem("abc", first), crc16Xmodem("123456789abc"));
    }
};

QTEST_APPLESS_MAIN(TestCrc16)
#include "test_crc16.moc"
