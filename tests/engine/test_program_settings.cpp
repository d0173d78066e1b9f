// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/program_settings.h"
#include "fixtures/memory_preference_store.h"

#include <QTest>

// Checks how stored preferences are filtered before use: an address comes back only if it is http
// or https with a host, and an unfit wireless password gives way to 0000. Each row fills a fresh
// MemoryPreferenceStore, so no value carries over to the next.
class TestProgramSettings : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void onlyWebAddressesAreOpened_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("not set") << QVariant() << QUrl();
        QTest::newRow("https") << QVariant("https://example.org/updates")
                               << QUrl("https://example.org/updates");
        QTest::newRow("http with blanks around")
            << QVariant(" http://example.org ") << QUrl("http://example.org");
        QTest::newRow("local file") << QVariant("file:///etc/passwd") << QUrl();
        QTest::newRow("program") << QVariant("/usr/bin/xterm") << QUrl();
        QTest::newRow("script") << QVariant("javascript:alert(1)") << QUrl();
        // The scheme is allowed here but the host is empty, so a check of the scheme alone would
        // not do.
        QTest::newRow("no host") << QVariant("https://") << QUrl();
    }
    void onlyWebAddressesAreOpened() {
        QFETCH(QVariant, stored);
        QFETCH(QUrl, url);
        MemoryPreferenceStore store;
        // An invalid QVariant means the key is left out of the store altogether, which tests the
        // missing setting rather than an empty one.
        if (stored.isValid()) {
            store.values.insert("UpdateUrl", stored);
            store.values.insert("WebSite", stored);
        }
        QCOMPARE(updatePageUrl(store), url);
        QCOMPARE(webSiteUrl(store), url);
    }

    void wirelessPassword_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("password");
        QTest::newRow("not set") << QVariant() << "0000";
        QTest::newRow("four digits") << QVariant("2718") << "2718";
        // Fewer than four digits are kept without padding: 42 stays 42, while a fifth digit or a
        // letter brings back 0000.
        QTest::newRow("two digits") << QVariant("42") << "42";
        QTest::newRow("a letter") << QVariant("12a4") << "0000";
        QTest::newRow("five digits") << QVariant("12345") << "0000";
    }
    void wirelessPassword() {
        QFETCH(QVariant, stored);
        QFETCH(QString, password);
        MemoryPreferenceStore store;
        if (stored.isValid())
            store.values.insert("WirelessPassword", stored);
        QCOMPARE(wirelessPasswordSetting(store), password);
    }
};

QTEST_MAIN(TestProgramSettings)
#include "test_program_settings.moc"
