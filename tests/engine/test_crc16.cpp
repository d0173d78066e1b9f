#include "common/crc16.h"

#include <QTest>

namespace {
quint32 crcOf(const QByteArray& text) {
    return Crc16(reinterpret_cast<const uchar*>(text.constData()), text.size());
}
} // namespace

class TestCrc16 : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { g_wCrc = 0; }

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
        const quint32 returned = crcOf(text);
        QCOMPARE(returned, g_wCrc);
        QCOMPARE(quint16(returned & 0xFFFF), crc);
    }

    // Files are checksummed in pieces (a record file record by record), so a call carries on
    // from whatever the register holds.
    void continuesFromTheRegister() {
        crcOf("1234");
        crcOf("56789");
        QCOMPARE(quint16(g_wCrc & 0xFFFF), quint16(0x31C3));
    }

    void aSecondRunWithoutResetGivesAnotherValue() {
        crcOf("abc");
        crcOf("abc");
        QVERIFY(quint16(g_wCrc & 0xFFFF) != 0x9DD6);
        g_wCrc = 0;
        crcOf("abc");
        QCOMPARE(quint16(g_wCrc & 0xFFFF), quint16(0x9DD6));
    }

    // The register is 32 bits wide and never cut back to 16; the bits above are carried along
    // but do not change the low 16 bits.
    void registerIsNotMasked() {
        crcOf("123456789");
        QVERIFY(g_wCrc > 0xFFFF);
        const quint32 wide = g_wCrc;
        g_wCrc = wide & 0xFFFF;
        crcOf("abc");
        const quint16 fromMasked = quint16(g_wCrc & 0xFFFF);
        g_wCrc = wide;
        crcOf("abc");
        QCOMPARE(quint16(g_wCrc & 0xFFFF), fromMasked);
    }
};

QTEST_APPLESS_MAIN(TestCrc16)
#include "test_crc16.moc"
