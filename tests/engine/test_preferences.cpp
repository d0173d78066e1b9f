// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/preferences.h"
#include "common/session.h"
#include "fixtures/memory_preference_store.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The states a store can be in before a test. Only Present starts with an existing key. Absent
// lets the code under test create it, Inaccessible refuses access, and CannotBeCreated is
// accessible but refuses creation.
enum class Key { Absent, Present, Inaccessible, CannotBeCreated };

// Builds a store in the given state. The values go straight into the map instead of through
// writeValue, so the store's write counter is untouched and tests can compare it with 0
// afterwards. Values are inserted whatever the key state is, so a caller that wants an empty store
// passes an empty map.
MemoryPreferenceStore makeStore(Key key, const QVariantMap& values) {
    MemoryPreferenceStore store;
    store.exists = key == Key::Present;
    store.accessible = key != Key::Inaccessible;
    store.canCreate = key != Key::CannotBeCreated;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.values.insert(it.key(), it.value());
    return store;
}

// Gives the complete set of four values, used both as a starting state and as the expected result.
// The parameters are QVariant so that rows can also store text or numbers wider than 16 bits.
// Company is fixed to the marker that runStartup writes when the value is missing.
QVariantMap allStored(const QVariant& language, const QVariant& model, const QVariant& tvMode) {
    return {{QStringLiteral("language"), language},
            {QStringLiteral("model"), model},
            {QStringLiteral("TvMode"), tvMode},
            {QStringLiteral("Company"), QString::fromLatin1(kCompanyMarker)}};
}

// What a store holds, numbers as numbers whatever type they were written with.
QStringList describe(const QMap<QString, QVariant>& values) {
    // Comparing text keeps the number type out of the result: 2 held as int and 2 held as quint32
    // both become "language=2". QMap iterates in key order, so two maps with the same content give
    // the same list.
    QStringList lines;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value().toString();
    return lines;
}
} // namespace

// Registers Key as a metatype for use as a test data column. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Key)

class TestPreferences : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    // Rows stream their values in the order of the columns below, and QTest checks the type of
    // each one at run time, so a new column has to be added at the same position in every row. The
    // "after" column is the whole content of the store, which means it also catches values that
    // were written but should not have been.
    void startup_data() {
        QTest::addColumn<Key>("key");
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<int>("systemLanguage");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chineseSelected");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("tvMode");
        QTest::addColumn<QVariantMap>("after");

        const QVariantMap none;
        // With no key, the run creates it and stores all four values: the language derived from
        // the system, model 1, TvMode 0 and the Company marker.
        QTest::newRow("first run, English system")
            << Key::Absent << none << 1033 << 2 << false << 1 << 0 << allStored(2, 1, 0);
        QTest::newRow("first run, Chinese system")
            << Key::Absent << none << 2052 << 1 << false << 1 << 0 << allStored(1, 1, 0);
        QTest::newRow("first run, German (Liechtenstein) system")
            << Key::Absent << none << 5127 << 3 << false << 1 << 0 << allStored(3, 1, 0);
        QTest::newRow("first run, German (Germany) system")
            << Key::Absent << none << 1031 << 3 << false << 1 << 0 << allStored(3, 1, 0);
        QTest::newRow("first run, Russian system")
            << Key::Absent << none << 1049 << 15 << false << 1 << 0 << allStored(15, 1, 0);

        // The 0 is only a filler that the next line removes. What remains is model, TvMode and
        // Company, the three values a run adds to an existing but empty key.
        QVariantMap withoutLanguage = allStored(0, 1, 0);
        withoutLanguage.remove(QStringLiteral("language"));
        // An existing key without a language is treated differently from a missing key: the
        // system's language is used for this run but not stored, so a later change of the system
        // language still takes effect.
        QTest::newRow("language missing: system default, nothing written")
            << Key::Present << QVariantMap() << 5127 << 3 << false << 1 << 0 << withoutLanguage;
        QTest::newRow("language missing, Chinese system")
            << Key::Present << QVariantMap() << 2052 << 1 << false << 1 << 0 << withoutLanguage;

        // When the store cannot be used, TvMode comes out as 1, not the 0 used for a value that is
        // merely missing. The language still follows the system, and nothing is stored.
        QTest::newRow("store not accessible")
            << Key::Inaccessible << none << 5127 << 3 << false << 1 << 1 << none;
        QTest::newRow("key cannot be created")
            << Key::CannotBeCreated << none << 2052 << 1 << false << 1 << 1 << none;

        // Language 1 is usable only on system 2052. Elsewhere the run falls back to 2, not to the
        // system's own language, and sets chineseSelected to record the stored choice. The stored
        // 1 stays as it is.
        QTest::newRow("Chinese stored, English system")
            << Key::Present << allStored(1, 4, 0) << 1033 << 2 << true << 4 << 0
            << allStored(1, 4, 0);
        QTest::newRow("Chinese stored, German (Liechtenstein) system")
            << Key::Present << allStored(1, 4, 0) << 5127 << 2 << true << 4 << 0
            << allStored(1, 4, 0);
        // On system 2052 the stored 1 is used directly, so chineseSelected stays false: the flag
        // marks the fallback, not the language in use.
        QTest::newRow("Chinese stored, Chinese system")
            << Key::Present << allStored(1, 4, 0) << 2052 << 1 << false << 4 << 0
            << allStored(1, 4, 0);
        QTest::newRow("German stored, Chinese system")
            << Key::Present << allStored(3, 2, 0) << 2052 << 3 << false << 2 << 0
            << allStored(3, 2, 0);
        // Both numbers are the highest accepted ones, 15 for the language and 19 for the model.
        QTest::newRow("Russian stored") << Key::Present << allStored(15, 19, 0) << 1033 << 15
                                        << false << 19 << 0 << allStored(15, 19, 0);

        // The low 16 bits of 0x10002 are 2, a valid language. The wide number remains in the store
        // because reading does not rewrite it.
        QTest::newRow("language read as 16 bits")
            << Key::Present << allStored(0x10002, 1, 0) << 1033 << 2 << false << 1 << 0
            << allStored(0x10002, 1, 0);
        // Valid languages run from 1 to 15. This row and the next test the numbers just outside
        // that range, which give the system default and stay in the store uncorrected.
        QTest::newRow("language 0 uses the system default")
            << Key::Present << allStored(0, 1, 0) << 5127 << 3 << false << 1 << 0
            << allStored(0, 1, 0);
        QTest::newRow("language 16 uses the system default")
            << Key::Present << allStored(16, 1, 0) << 2052 << 1 << false << 1 << 0
            << allStored(16, 1, 0);
        // The cut to 16 bits comes before the range check: 0x10010 becomes 0x10, which is 16 and
        // out of range, so system 1033 decides and gives 2.
        QTest::newRow("language 0x10010 is 16") << Key::Present << allStored(0x10010, 1, 0) << 1033
                                                << 2 << false << 1 << 0 << allStored(0x10010, 1, 0);
        QTest::newRow("language not a number")
            << Key::Present << allStored(QStringLiteral("abc"), 1, 0) << 5127 << 3 << false << 1
            << 0 << allStored(QStringLiteral("abc"), 1, 0);

        QTest::newRow("model read as 16 bits") << Key::Present << allStored(2, 0x10001, 0) << 1033
                                               << 2 << false << 1 << 0 << allStored(2, 0x10001, 0);
        QTest::newRow("model 19 stays") << Key::Present << allStored(2, 19, 0) << 1033 << 2 << false
                                        << 19 << 0 << allStored(2, 19, 0);
        // The first model number past the limit. It is replaced by 1 for the run only, and the
        // store keeps 20.
        QTest::newRow("model 20 is taken as 1") << Key::Present << allStored(2, 20, 0) << 1033 << 2
                                                << false << 1 << 0 << allStored(2, 20, 0);
        QTest::newRow("model 25 is taken as 1") << Key::Present << allStored(2, 25, 0) << 1033 << 2
                                                << false << 1 << 0 << allStored(2, 25, 0);
        // Unlike language 0, model 0 is a valid number and is not replaced by the default.
        QTest::newRow("model 0 stays 0") << Key::Present << allStored(2, 0, 0) << 1033 << 2 << false
                                         << 0 << 0 << allStored(2, 0, 0);
        // The low 16 bits of 0x10000 are 0. A range check on the full number would have given 1
        // instead.
        QTest::newRow("model 0x10000 is 0") << Key::Present << allStored(2, 0x10000, 0) << 1033 << 2
                                            << false << 0 << 0 << allStored(2, 0x10000, 0);

        // 0x12345 is cut to 0x2345 and then used as it is, since TvMode has no range check like
        // the one for the model.
        QTest::newRow("TvMode upper bits ignored")
            << Key::Present << allStored(2, 1, 0x12345) << 1033 << 2 << false << 1 << 0x2345
            << allStored(2, 1, 0x12345);
        QTest::newRow("TvMode kept") << Key::Present << allStored(2, 1, 7) << 1033 << 2 << false
                                     << 1 << 7 << allStored(2, 1, 7);

        // A run fills in each missing value separately: the stored 6 is kept while the other three
        // are added with their defaults.
        QVariantMap onlyLanguage{{QStringLiteral("language"), 6}};
        QTest::newRow("model, TvMode and Company missing are written")
            << Key::Present << onlyLanguage << 1033 << 6 << false << 1 << 0 << allStored(6, 1, 0);
    }
    // Runs one start on a prepared store and checks both its outputs: the returned StartupResult
    // and what the store holds afterwards.
    void startup() {
        QFETCH(Key, key);
        QFETCH(QVariantMap, before);
        QFETCH(int, systemLanguage);
        QFETCH(int, language);
        QFETCH(bool, chineseSelected);
        QFETCH(int, model);
        QFETCH(int, tvMode);
        QFETCH(QVariantMap, after);

        MemoryPreferenceStore store = makeStore(key, before);
        const StartupResult result = runStartup(store, systemLanguage);
        QCOMPARE(result.language, language);
        // Only the exact id 2052 counts as a Chinese system, whatever language the run ends up
        // with.
        QCOMPARE(result.chineseSystem, systemLanguage == 2052);
        QCOMPARE(result.chineseSelected, chineseSelected);
        QCOMPARE(result.model, model);
        QCOMPARE(result.tvMode, tvMode);
        QCOMPARE(describe(store.values), describe(after));
    }

    void companyIsWrittenOnce() {
        MemoryPreferenceStore store = makeStore(Key::Absent, {});
        runStartup(store, 1033);
        QCOMPARE(store.values.value(QStringLiteral("Company")).toString(),
                 QStringLiteral("Vell Tarn Electronics Co., Ltd"));
        // The count is taken after the first run because that run has to write its defaults. The
        // second run finds all four values present, so the count must not move.
        const int writesOfFirstRun = store.writes;
        runStartup(store, 1033);
        QCOMPARE(store.writes, writesOfFirstRun);
    }

    // Company is written only when it is missing; its content is not compared with the marker.
    // With the other three values present as well, the whole run makes no write.
    void anExistingCompanyIsNotOverwritten() {
        MemoryPreferenceStore store = makeStore(Key::Present, allStored(2, 1, 0));
        store.values.insert(QStringLiteral("Company"), QStringLiteral("Other"));
        runStartup(store, 1033);
        QCOMPARE(store.values.value(QStringLiteral("Company")).toString(), QStringLiteral("Other"));
        QCOMPARE(store.writes, 0);
    }

    // Writing does not check ranges, reading does. Model 0xFFFF is stored in full, but comes back
    // as 1 because it is above 19, whereas TvMode 0x8000 survives both ways.
    void numbersAreWrittenAs16BitValues() {
        MemoryPreferenceStore store = makeStore(Key::Present, {});
        Preferences preferences(store, 1033);
        QVERIFY(preferences.writeModel(0xFFFF));
        QVERIFY(preferences.writeLanguage(15));
        QVERIFY(preferences.writeTvMode(0x8000));
        // Reading back as a 64-bit number exposes a wrong sign: had 0xFFFF been stored as a signed
        // 16-bit value, this would be -1.
        QCOMPARE(store.values.value(QStringLiteral("model")).toLongLong(), 0xFFFF);
        QCOMPARE(store.values.value(QStringLiteral("language")).toLongLong(), 15);
        QCOMPARE(store.values.value(QStringLiteral("TvMode")).toLongLong(), 0x8000);
        quint16 model = 0;
        QVERIFY(preferences.readModel(model));
        QCOMPARE(model, quint16(1));
        quint16 tvMode = 0;
        QVERIFY(preferences.readTvMode(tvMode));
        QCOMPARE(tvMode, quint16(0x8000));
    }

    // Writes never create the key; only reading the language at start-up does.
    void writesNeedTheKey() {
        // Absent still allows creation, so a write that made the key by itself would show up in
        // store.exists below.
        MemoryPreferenceStore store = makeStore(Key::Absent, {});
        Preferences preferences(store, 1033);
        QVERIFY(!preferences.writeLanguage(2));
        QVERIFY(!preferences.writeModel(3));
        QVERIFY(!preferences.writeTvMode(0));
        QVERIFY(!preferences.writeCompany());
        QVERIFY(!store.exists);
        QVERIFY(store.values.isEmpty());
    }

    // readLanguage creates the missing key and still returns false, because the new key holds no
    // language. It stores nothing itself, so the default language that a first run leaves in the
    // store comes from a later step of runStartup.
    void readLanguageCreatesTheKeyButFails() {
        MemoryPreferenceStore store = makeStore(Key::Absent, {});
        Preferences preferences(store, 2052);
        quint16 language = 9;
        QVERIFY(!preferences.readLanguage(language));
        QVERIFY(store.exists);
        QVERIFY(store.values.isEmpty());
    }

    // A read can fail in two ways, and both return false. Without access the caller's variable is
    // untouched; with the key present but the value missing, it is set to the default, 1 for the
    // model and 0 for TvMode.
    void failedReadsLeaveOrSetTheirValue_data() {
        QTest::addColumn<Key>("key");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("tvMode");
        QTest::newRow("key not accessible: unchanged") << Key::Inaccessible << 7 << 7;
        QTest::newRow("value missing: model 1, TvMode 0") << Key::Present << 1 << 0;
    }
    void failedReadsLeaveOrSetTheirValue() {
        QFETCH(Key, key);
        QFETCH(int, model);
        QFETCH(int, tvMode);
        MemoryPreferenceStore store = makeStore(key, {});
        Preferences preferences(store, 1033);
        // Both variables start at 7, which is neither default, so an untouched variable can be
        // told from one that was set.
        quint16 readModel = 7;
        quint16 readTvMode = 7;
        QVERIFY(!preferences.readModel(readModel));
        QVERIFY(!preferences.readTvMode(readTvMode));
        QVERIFY(!preferences.readCompany());
        QCOMPARE(int(readModel), model);
        QCOMPARE(int(readTvMode), tvMode);
    }

    // Both rows store the same values and differ only in the system language, so any difference in
    // the session comes from how language 1 is treated on each system.
    void applyStartupSetsTheRunsSession_data() {
        QTest::addColumn<int>("systemLanguage");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chineseSystem");
        QTest::addColumn<bool>("chineseSelected");
        QTest::newRow("Chinese system") << 2052 << allStored(1, 8, 3) << 1 << true << false;
        QTest::newRow("Chinese chosen on an English system")
            << 1033 << allStored(1, 8, 3) << 2 << false << true;
    }
    void applyStartupSetsTheRunsSession() {
        QFETCH(int, systemLanguage);
        QFETCH(QVariantMap, stored);
        QFETCH(int, language);
        QFETCH(bool, chineseSystem);
        QFETCH(bool, chineseSelected);
        MemoryPreferenceStore store = makeStore(Key::Present, stored);
        Session session;
        // Does the work of runStartup and puts the outcome into the session. The session is
        // default-constructed, so the model 8 and TvMode 3 checked below come from the store.
        applyStartup(store, SystemLocale{systemLanguage, "IBM437"}, session);
        QCOMPARE(session.language, language);
        QCOMPARE(session.chineseSystem, chineseSystem);
        QCOMPARE(session.chineseSelected, chineseSelected);
        QCOMPARE(session.model, 8);
        QCOMPARE(session.tvMode, 3);
        // This is 1 in both rows, even where session.language has fallen back to 2: the stored
        // choice of Chinese still determines the camera language.
        QCOMPARE(session.cameraLanguage(), 1);
    }

    // In a Windows language id the low 10 bits name the language and the bits above them the
    // region. The four German ids 1031, 2055, 3079 and 5127 (0x407, 0x807, 0xC07, 0x1407) share
    // the low part 7, and all give 3.
    void defaultLanguage_data() {
        QTest::addColumn<int>("systemLanguage");
        QTest::addColumn<int>("language");
        QTest::newRow("2052 Chinese") << 2052 << 1;
        QTest::newRow("5127 German (Liechtenstein)") << 5127 << 3;
        QTest::newRow("1031 German (Germany)") << 1031 << 3;
        QTest::newRow("2055 German (Switzerland)") << 2055 << 3;
        QTest::newRow("3079 German (Austria)") << 3079 << 3;
        QTest::newRow("1033 English") << 1033 << 2;
        QTest::newRow("2057 English (UK)") << 2057 << 2;
        QTest::newRow("1035 Finnish") << 1035 << 4;
        QTest::newRow("1040 Italian") << 1040 << 5;
        QTest::newRow("3084 French (Canada)") << 3084 << 6;
        QTest::newRow("1038 Hungarian") << 1038 << 7;
        QTest::newRow("1060 Slovenian") << 1060 << 8;
        QTest::newRow("1029 Czech") << 1029 << 9;
        QTest::newRow("1041 Japanese") << 1041 << 10;
        QTest::newRow("1063 Lithuanian") << 1063 << 11;
        QTest::newRow("1045 Polish") << 1045 << 12;
        QTest::newRow("1055 Turkish") << 1055 << 13;
        QTest::newRow("1058 Ukrainian") << 1058 << 14;
        QTest::newRow("1049 Russian") << 1049 << 15;
        // Chinese is matched by the full id. 1028 and 4100 share their low 10 bits with 2052 but
        // give 2, like an id whose language has no entry.
        QTest::newRow("1028 Chinese (Taiwan): English") << 1028 << 2;
        QTest::newRow("4100 Chinese (Singapore): English") << 4100 << 2;
        QTest::newRow("3082 Spanish: English") << 3082 << 2;
        QTest::newRow("0 English") << 0 << 2;
    }
    void defaultLanguage() {
        QFETCH(int, systemLanguage);
        QFETCH(int, language);
        QCOMPARE(defaultLanguageForSystem(systemLanguage), language);
    }

    // The first start follows the desktop; a stored language always wins.
    void startingLanguage_data() {
        // Covers the whole path from a locale name through the system id to the language of the
        // run, including the cases where a stored value overrides the locale.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Key>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: no "language" value
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chineseSelected");
        const QVariant none;
        // The stored member is a QVariant so that a row can hold a number, a text or nothing. An
        // empty text is a stored value that cannot be used, which is not the same as none.
        const struct {
            const char* name;
            const char* locale;
            Key key;
            QVariant stored;
            int language;
            bool chineseSelected;
        } rows[] = {
            {"de_DE, no store", "de_DE.UTF-8", Key::Absent, none, 3, false},
            {"de_AT, no store", "de_AT.UTF-8", Key::Absent, none, 3, false},
            {"de_CH, no store", "de_CH", Key::Absent, none, 3, false},
            {"de_LI, no store", "de_LI", Key::Absent, none, 3, false},
            {"de_BE, no store", "de_BE.UTF-8", Key::Absent, none, 3, false},
            {"fr_CA, no store", "fr_CA.UTF-8", Key::Absent, none, 6, false},
            {"fi_FI, no store", "fi_FI.UTF-8", Key::Absent, none, 4, false},
            {"it_CH, no store", "it_CH.UTF-8", Key::Absent, none, 5, false},
            {"hu_HU, no store", "hu_HU.UTF-8", Key::Absent, none, 7, false},
            {"sl_SI, no store", "sl_SI.UTF-8", Key::Absent, none, 8, false},
            {"cs_CZ, no store", "cs_CZ.UTF-8", Key::Absent, none, 9, false},
            {"ja_JP, no store", "ja_JP.UTF-8", Key::Absent, none, 10, false},
            {"lt_LT, no store", "lt_LT.UTF-8", Key::Absent, none, 11, false},
            {"pl_PL, no store", "pl_PL.UTF-8", Key::Absent, none, 12, false},
            {"tr_TR, no store", "tr_TR.UTF-8", Key::Absent, none, 13, false},
            {"uk_UA, no store", "uk_UA.UTF-8", Key::Absent, none, 14, false},
            {"ru_RU, no store", "ru_RU.UTF-8", Key::Absent, none, 15, false},
            {"en_GB, no store", "en_GB.UTF-8", Key::Absent, none, 2, false},
            {"zh_CN, no store", "zh_CN.UTF-8", Key::Absent, none, 1, false},
            {"zh_TW, no store: English", "zh_TW.UTF-8", Key::Absent, none, 2, false},
            {"pt_BR, no store: English", "pt_BR.UTF-8", Key::Absent, none, 2, false},
            {"C locale, no store: English", "C", Key::Absent, none, 2, false},
            {"de_DE, language missing", "de_DE.UTF-8", Key::Present, none, 3, false},
            {"de_DE, store not accessible", "de_DE.UTF-8", Key::Inaccessible, none, 3, false},
            {"de_DE, store cannot be created", "de_DE", Key::CannotBeCreated, none, 3, false},
            {"de_DE, English stored", "de_DE.UTF-8", Key::Present, 2, 2, false},
            {"en_US, German stored", "en_US.UTF-8", Key::Present, 3, 3, false},
            {"zh_CN, German stored", "zh_CN.UTF-8", Key::Present, 3, 3, false},
            {"de_AT, Russian stored", "de_AT.UTF-8", Key::Present, 15, 15, false},
            {"de_AT, Chinese stored", "de_AT.UTF-8", Key::Present, 1, 2, true},
            {"zh_CN, Chinese stored", "zh_CN.UTF-8", Key::Present, 1, 1, false},
            {"de_DE, unusable store: 0", "de_DE.UTF-8", Key::Present, 0, 3, false},
            {"de_DE, unusable store: 16", "de_DE.UTF-8", Key::Present, 16, 3, false},
            {"fr_FR, unusable store: text", "fr_FR.UTF-8", Key::Present, "abc", 6, false},
            {"ja_JP, unusable store: empty", "ja_JP.UTF-8", Key::Present, "", 10, false},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.locale) << row.key << row.stored
                                    << row.language << row.chineseSelected;
    }
    void startingLanguage() {
        QFETCH(QString, locale);
        QFETCH(Key, key);
        QFETCH(QVariant, stored);
        QFETCH(int, language);
        QFETCH(bool, chineseSelected);
        QVariantMap values;
        // An invalid QVariant means that the value is left out altogether, so the key is then
        // empty rather than holding a blank language.
        if (stored.isValid())
            values.insert(QStringLiteral("language"), stored);
        MemoryPreferenceStore store = makeStore(key, values);
        // The locale name is first turned into a system id, the same kind of number that the
        // startup rows pass in directly.
        const StartupResult result = runStartup(store, systemLanguageIdForLocale(locale));
        QCOMPARE(result.language, language);
        QCOMPARE(result.chineseSelected, chineseSelected);
        // A first start keeps the language it chose; a stored one is never overwritten.
        if (key == Key::Absent)
            QCOMPARE(store.values.value(QStringLiteral("language")).toInt(), language);
        else if (stored.isValid())
            QCOMPARE(store.values.value(QStringLiteral("language")), stored);
    }

    // Paths as users name their folders, in the store's own file, come back as they were; a
    // list that is no list, or a value of another type, is an empty list.
    void rememberedPlacesKeepAnyPath_data() {
        // The paths hold characters that have a meaning of their own in ini files or in lists,
        // such as commas, quotes, brackets, semicolons and line breaks. They have to survive being
        // written to a file and read back.
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("plain") << QStringList{"/home/anna/profiles/c140.json"};
        QTest::newRow("commas, quotes, brackets")
            << QStringList{R"(/home/anna/a, "b" [c]/x.json)", "/home/anna/=;#.json"};
        QTest::newRow("non-ASCII and a line break") << QStringList{
            QString::fromUtf8("/home/jörg/Профили/相机.json"), "/tmp/two\nlines.json"};
        QTest::newRow("Windows path") << QStringList{R"(C:\Users\Anna\Kameras\c140.json)"};
    }
    void rememberedPlacesKeepAnyPath() {
        QFETCH(QStringList, paths);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("prefs.ini"));
        {
            // The inner block destroys this store before the file is opened again, so the values
            // are read by a new store object.
            SettingsPreferenceStore store(file);
            QVERIFY(store.createKey());
            RememberedPlaces places(store);
            // Each added profile goes to the front of the list, so adding them in reverse leaves
            // them in the order of paths: for {a, b}, b is added first and then a, giving {a, b}.
            for (auto path = paths.crbegin(); path != paths.crend(); ++path)
                places.addRecentProfile(*path);
            // The folder is kept as plain text. A file path serves here too, since the check is
            // only that it comes back unchanged.
            places.setSelectedFolder(paths.constFirst());
        }
        SettingsPreferenceStore reopened(file);
        const RememberedPlaces places(reopened);
        QCOMPARE(places.recentProfiles(), paths);
        QCOMPARE(places.selectedFolder(), paths.constFirst());
        // The folder is that of the profile added last, which is the first of paths. The expected
        // value is computed with QFileInfo because the Windows path counts as a relative name on
        // other systems.
        QCOMPARE(places.profileFolder(), QFileInfo(paths.constFirst()).absolutePath());
    }

    // Adding a sixth profile drops the oldest, and adding a known one moves it to the front
    // without a duplicate. After 1 to 5 the list is 5 4 3 2 1, adding 6 makes it 6 5 4 3 2, and
    // adding 3 again makes it 3 6 5 4 2.
    void rememberedPlacesKeepTheNewestFive() {
        MemoryPreferenceStore store;
        RememberedPlaces places(store);
        // A folder at the root of this system's own paths ("/p", or "C:/p" on Windows).
        const QString folder = QDir::rootPath() + QStringLiteral("p");
        const auto profile = [&folder](const char* name) {
            return folder + QStringLiteral("/%1.json").arg(QLatin1String(name));
        };
        for (const char* name : {"1", "2", "3", "4", "5", "6", "3"})
            places.addRecentProfile(profile(name));
        QCOMPARE(places.recentProfiles(), (QStringList{profile("3"), profile("6"), profile("5"),
                                                       profile("4"), profile("2")}));
        // Removing closes the gap and keeps the order of the rest. The dropped profile 1 does not
        // come back.
        places.removeRecentProfile(profile("6"));
        QCOMPARE(places.recentProfiles(),
                 (QStringList{profile("3"), profile("5"), profile("4"), profile("2")}));
        QCOMPARE(places.profileFolder(), folder);
        // None of the four preferences is written.
        QCOMPARE(store.values.keys(), (QStringList{"ProfileFolder", "RecentProfiles"}));
    }

    // The list is expected as a JSON array held in a text. The rows fail that at different points:
    // not a text, a text that is not JSON, an array without its end, and valid JSON that is an
    // object.
    void rememberedPlacesIgnoreWhatIsNoList_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("a number") << QVariant(7);
        QTest::newRow("a path alone") << QVariant(QStringLiteral("/p/a.json"));
        QTest::newRow("broken JSON") << QVariant(QStringLiteral("[\"/p/a.json\""));
        QTest::newRow("an object") << QVariant(QStringLiteral("{\"a\": 1}"));
    }
    void rememberedPlacesIgnoreWhatIsNoList() {
        QFETCH(QVariant, stored);
        MemoryPreferenceStore store;
        store.values.insert(QStringLiteral("RecentProfiles"), stored);
        store.values.insert(QStringLiteral("SelectedFolder"), stored);
        const RememberedPlaces places(store);
        QCOMPARE(places.recentProfiles(), QStringList());
        // The folder is checked only for the number, which must read as empty. A text of whatever
        // content could be a folder name, so the other rows make no claim about it.
        if (stored.typeId() != QMetaType::QString)
            QCOMPARE(places.selectedFolder(), QString());
    }

    // A territory with an id of its own gets that id, and others fall back to the main id of their
    // language: de_BE gives 1031 and fr_CA gives 1036, not the 3084 of French (Canada). An unknown
    // language, the C locale and an empty name give 1033. An encoding suffix is ignored, and a
    // hyphen works like an underscore.
    void languageIdOfLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("id");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << 2052;
        QTest::newRow("zh_CN.UTF-8") << QStringLiteral("zh_CN.UTF-8") << 2052;
        // Keeping 1028 apart from 2052 matters further on, where only 2052 leads to language 1.
        QTest::newRow("zh_TW is not the PRC") << QStringLiteral("zh_TW") << 1028;
        QTest::newRow("de_LI") << QStringLiteral("de_LI") << 5127;
        QTest::newRow("de-LI") << QStringLiteral("de-LI") << 5127;
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << 1031;
        QTest::newRow("de_AT") << QStringLiteral("de_AT") << 3079;
        QTest::newRow("de_CH") << QStringLiteral("de_CH.UTF-8") << 2055;
        QTest::newRow("de_BE by language") << QStringLiteral("de_BE") << 1031;
        QTest::newRow("fr_CA by language") << QStringLiteral("fr_CA") << 1036;
        QTest::newRow("en_US") << QStringLiteral("en_US") << 1033;
        QTest::newRow("en_GB") << QStringLiteral("en_GB") << 2057;
        QTest::newRow("fi_FI by language") << QStringLiteral("fi_FI") << 1035;
        QTest::newRow("ru_RU by language") << QStringLiteral("ru_RU") << 1049;
        QTest::newRow("unknown language") << QStringLiteral("xx_YY") << 1033;
        QTest::newRow("C locale") << QStringLiteral("C") << 1033;
        QTest::newRow("empty") << QString() << 1033;
    }
    void languageIdOfLocale() {
        QFETCH(QString, locale);
        QFETCH(int, id);
        QCOMPARE(systemLanguageIdForLocale(locale), id);
    }
};

// This main creates no application object, so tests added here must not depend on one or on its
// event loop.
QTEST_APPLESS_MAIN(TestPreferences)
#include "test_preferences.moc"
