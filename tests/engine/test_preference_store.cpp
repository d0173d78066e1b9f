// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/preference_store.h"
#include "common/preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs SettingsPreferenceStore against real ini files in a temporary folder, first by itself and
// then beneath runStartup and Preferences. A key here is the file: createKey makes it, and until
// then keyExists, readValue and writeValue all report failure. The test functions share the folder
// but use different file names, so no test sees another's values.
class TestPreferenceStore : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_dir;
    QString iniPath(const QString& name) const { return m_dir.filePath(name); }

  private Q_SLOTS:
    // If the folder could not be made, this failure stops QTest from running the test functions.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void missingFileIsAMissingKey() {
        const QString path = iniPath(QStringLiteral("missing/prefs.ini"));
        SettingsPreferenceStore store(path);
        QVERIFY(!store.keyExists());
        QVERIFY(!store.readValue(QStringLiteral("language")));
        // A write to a missing key has to fail without making the file as a side effect.
        QVERIFY(!store.writeValue(QStringLiteral("language"), 2));
        QVERIFY(!QFile::exists(path));
    }

    void createKeyMakesTheFileAndItsFolder() {
        const QString path = iniPath(QStringLiteral("new/folder/prefs.ini"));
        SettingsPreferenceStore store(path);
        QVERIFY(store.createKey());
        QVERIFY(QFile::exists(path));
        QVERIFY(store.keyExists());
        QVERIFY(!store.readValue(QStringLiteral("language")));
        // Calling createKey on a key that already exists also succeeds.
        QVERIFY(store.createKey());
    }

    void roundTrip() {
        const QString path = iniPath(QStringLiteral("roundtrip.ini"));
        SettingsPreferenceStore store(path);
        QVERIFY(store.createKey());
        QVERIFY(store.writeValue(QStringLiteral("model"), quint32(13)));
        QVERIFY(store.writeValue(QStringLiteral("Company"), QStringLiteral("Vell Tarn")));
        // A second store on the same path has to see the values while the first one is still
        // alive.
        SettingsPreferenceStore reopened(path);
        QCOMPARE(reopened.readValue(QStringLiteral("model"))->toInt(), 13);
        QCOMPARE(reopened.readValue(QStringLiteral("Company"))->toString(),
                 QStringLiteral("Vell Tarn"));
        QVERIFY(!reopened.readValue(QStringLiteral("TvMode")));
    }

    void startupOverTheRealStore() {
        SettingsPreferenceStore store(iniPath(QStringLiteral("startup/prefs.ini")));
        // The key does not exist yet, so this run creates it and stores the defaults: 5127 gives
        // language 3.
        const StartupResult first = runStartup(store, 5127);
        QCOMPARE(first.language, 3);
        QCOMPARE(first.model, 1);
        QCOMPARE(first.tvMode, 0);
        QCOMPARE(store.readValue(QStringLiteral("language"))->toInt(), 3);
        QCOMPARE(store.readValue(QStringLiteral("Company"))->toString(),
                 QStringLiteral("Vell Tarn Electronics Co., Ltd"));

        Preferences preferences(store, 5127);
        QVERIFY(preferences.writeModel(17));
        QVERIFY(preferences.writeLanguage(1));
        // Stored language 1 on a system other than 2052 runs as 2 with chineseSelected set, while
        // model 17 is taken as stored.
        const StartupResult second = runStartup(store, 1033);
        QCOMPARE(second.model, 17);
        QCOMPARE(second.language, 2);
        QVERIFY(second.chineseSelected);
    }

    // A value edited by hand (or left by another version) beyond 16 bits is read by its low half.
    void wideValuesInTheFileAreReadAs16Bits() {
        const QString path = iniPath(QStringLiteral("wide.ini"));
        SettingsPreferenceStore store(path);
        QVERIFY(store.createKey());
        // The low 16 bits of 0x10001 are 1, and those of 0x20005 are 5.
        QVERIFY(store.writeValue(QStringLiteral("model"), quint32(0x10001)));
        QVERIFY(store.writeValue(QStringLiteral("TvMode"), quint32(0x20005)));
        Preferences preferences(store, 1033);
        quint16 model = 0;
        quint16 tvMode = 0;
        QVERIFY(preferences.readModel(model));
        QVERIFY(preferences.readTvMode(tvMode));
        QCOMPARE(model, quint16(1));
        QCOMPARE(tvMode, quint16(5));
    }
};

QTEST_GUILESS_MAIN(TestPreferenceStore)
#include "test_preference_store.moc"
