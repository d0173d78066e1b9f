// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#ifdef Q_OS_WIN
#include "common/preferences.h"
#include "common/registry_preference_store.h"

#include <QUuid>
#include <windows.h>

namespace {
LPCWSTR wide(const QString& text) {
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

// Keys of the test's own below HKEY_CURRENT_USER\Software, gone again after each test.
class TestKeys {
  public:
    TestKeys()
        : m_root(QStringLiteral("Software\\velltarn-tests\\") +
                 QUuid::createUuid().toString(QUuid::WithoutBraces)) {}
    ~TestKeys() { RegDeleteTreeW(HKEY_CURRENT_USER, wide(m_root)); }
    TestKeys(const TestKeys&) = delete;
    TestKeys& operator=(const TestKeys&) = delete;

    RegistryKey own() const { return {RegistryKey::Hive::CurrentUser, m_root + "\\own"}; }
    RegistryKey earlier() const { return {RegistryKey::Hive::CurrentUser, m_root + "\\earlier"}; }

    static bool exists(const RegistryKey& key) {
        HKEY handle = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(key.path), 0, KEY_QUERY_VALUE, &handle) !=
            ERROR_SUCCESS)
            return false;
        RegCloseKey(handle);
        return true;
    }
    static bool set(const RegistryKey& key, const QString& name, DWORD type,
                    const QByteArray& data) {
        return RegSetKeyValueW(HKEY_CURRENT_USER, wide(key.path), wide(name), type,
                               data.constData(), DWORD(data.size())) == ERROR_SUCCESS;
    }
    static bool setWord(const RegistryKey& key, const QString& name, quint32 value) {
        return set(key, name, REG_DWORD,
                   QByteArray(reinterpret_cast<const char*>(&value), sizeof(value)));
    }
    // The value's type and bytes as the registry holds them; type 0 when it is missing.
    static std::pair<DWORD, QByteArray> stored(const RegistryKey& key, const QString& name) {
        DWORD type = 0;
        DWORD size = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, wide(key.path), wide(name), RRF_RT_ANY, &type, nullptr,
                         &size) != ERROR_SUCCESS)
            return {0, {}};
        QByteArray data(qsizetype(size), '\0');
        RegGetValueW(HKEY_CURRENT_USER, wide(key.path), wide(name), RRF_RT_ANY | RRF_NOEXPAND,
                     &type, data.data(), &size);
        return {type, data.left(qsizetype(size))};
    }

  private:
    QString m_root;
};

QByteArray word(quint32 value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof(value));
}
} // namespace

// The preferences in the registry: the user's own key, read and written, and the key of earlier
// versions, read where the user's lacks a value and never written.
class TestRegistryPreferenceStore : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void missingKeys() {
        const TestKeys keys;
        RegistryPreferenceStore store(keys.own(), {keys.earlier()});
        QVERIFY(!store.keyExists());
        QVERIFY(!store.readValue(QStringLiteral("language")));
        QVERIFY(!store.writeValue(QStringLiteral("language"), 2));
        QVERIFY(!TestKeys::exists(keys.own()));
        QVERIFY(store.canCreateKey());
        QVERIFY(!TestKeys::exists(keys.own()));
        QVERIFY(store.createKey());
        QVERIFY(TestKeys::exists(keys.own()));
        QVERIFY(store.keyExists());
        QVERIFY(!store.readValue(QStringLiteral("language")));
    }

    // A first run stores the four values with the types and widths earlier versions used.
    void firstRunStoresTheFourValues() {
        const TestKeys keys;
        RegistryPreferenceStore store(keys.own(), {keys.earlier()});
        const StartupResult result = runStartup(store, 5127);
        QCOMPARE(result.language, 3);
        QCOMPARE(result.model, 1);
        QCOMPARE(result.tvMode, 0);
        QCOMPARE(TestKeys::stored(keys.own(), "language"),
                 std::make_pair(DWORD(REG_DWORD), word(3)));
        QCOMPARE(TestKeys::stored(keys.own(), "model"), std::make_pair(DWORD(REG_DWORD), word(1)));
        QCOMPARE(TestKeys::stored(keys.own(), "TvMode"), std::make_pair(DWORD(REG_DWORD), word(0)));
        const auto [type, company] = TestKeys::stored(keys.own(), "Company");
        QCOMPARE(type, DWORD(REG_SZ));
        QCOMPARE(company.size(), 520);
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(company.constData())),
                 QStringLiteral("Vell Tarn Electronics Co., Ltd"));
        QVERIFY(!TestKeys::exists(keys.earlier()));
    }

    // A user's language and model from an earlier version carry over; the earlier key is only
    // read, and a change goes to the user's own key.
    void earlierValuesCarryOver() {
        const TestKeys keys;
        QVERIFY(TestKeys::setWord(keys.earlier(), "language", 1));
        QVERIFY(TestKeys::setWord(keys.earlier(), "model", 7));
        QVERIFY(TestKeys::setWord(keys.earlier(), "TvMode", 0x20005));
        RegistryPreferenceStore store(keys.own(), {keys.earlier()});
        const StartupResult result = runStartup(store, 2052);
        QCOMPARE(result.language, 1);
        QCOMPARE(result.model, 7);
        QCOMPARE(result.tvMode, 5);

        Preferences preferences(store, 2052);
        QVERIFY(preferences.writeModel(9));
        QCOMPARE(TestKeys::stored(keys.own(), "model"), std::make_pair(DWORD(REG_DWORD), word(9)));
        QCOMPARE(TestKeys::stored(keys.earlier(), "model"),
                 std::make_pair(DWORD(REG_DWORD), word(7)));
        QCOMPARE(runStartup(store, 2052).model, 9);
    }

    // Each value is looked for in the user's key first, then in the earlier keys in order.
    void whichKeyAnswers_data() {
        QTest::addColumn<QVariant>("own");
        QTest::addColumn<QVariant>("earlier");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("the user's value wins") << QVariant(4u) << QVariant(6u) << QVariant(4u);
        QTest::newRow("the earlier value where the user has none")
            << QVariant() << QVariant(6u) << QVariant(6u);
        QTest::newRow("a text") << QVariant() << QVariant(QStringLiteral("http://example.org"))
                                << QVariant(QStringLiteral("http://example.org"));
        QTest::newRow("neither") << QVariant() << QVariant() << QVariant();
    }
    void whichKeyAnswers() {
        QFETCH(QVariant, own);
        QFETCH(QVariant, earlier);
        QFETCH(QVariant, read);
        const TestKeys keys;
        const RegistryKey unused{RegistryKey::Hive::CurrentUser, keys.own().path + "-unused"};
        RegistryPreferenceStore earlierStore(keys.earlier(), {});
        QVERIFY(earlierStore.createKey());
        if (earlier.isValid())
            QVERIFY(earlierStore.writeValue("value", earlier));
        RegistryPreferenceStore store(keys.own(), {unused, keys.earlier()});
        QVERIFY(store.createKey());
        if (own.isValid())
            QVERIFY(store.writeValue("value", own));
        const std::optional<QVariant> value = store.readValue("value");
        QCOMPARE(value.has_value(), read.isValid());
        if (value)
            QCOMPARE(value->toString(), read.toString());
    }

    // A value of a kind the store does not write is as good as missing: start-up falls back.
    void valuesOfAnotherKindAreUnreadable() {
        const TestKeys keys;
        QVERIFY(TestKeys::set(keys.own(), "model", REG_BINARY, QByteArray("\x07\x00\x00\x00", 4)));
        RegistryPreferenceStore store(keys.own(), {});
        QVERIFY(!store.readValue("model"));
        QCOMPARE(runStartup(store, 1033).model, 1);
    }
};
#else
// The registry is Windows's; the INI store Linux uses is tested in engine_test_preference_store.
class TestRegistryPreferenceStore : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void registry() { QSKIP("the Windows registry exists on Windows only"); }
};
#endif

QTEST_GUILESS_MAIN(TestRegistryPreferenceStore)
#include "test_registry_preference_store.moc"
