// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/preferences.h"

#include "common/catalogue.h"
#include "common/session.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace {
// Turns the system's language ID and whatever a PreferenceStore holds into the values a run starts
// with, and keeps recently used paths in the same store. At startup a read through Preferences
// that returns false is followed by writing a default. readLanguage has to run first, because it
// alone calls createKey. RememberedPlaces stands apart from this sequence and ignores whether its
// writes succeed.
const QString kLanguage = QStringLiteral("language");
const QString kModel = QStringLiteral("model");
const QString kTvMode = QStringLiteral("TvMode");
const QString kCompany = QStringLiteral("Company");
const QString kProfileFolder = QStringLiteral("ProfileFolder");
const QString kRecentProfileList = QStringLiteral("RecentProfiles");
const QString kSelectedFolder = QStringLiteral("SelectedFolder");

struct LocaleLanguageId {
    const char* name; // language, or language_territory for a specific territory
    int id;
};

// Windows language IDs: primary language in the low 10 bits, sub-language above.
constexpr LocaleLanguageId kLanguageIds[] = {
    {"zh_CN", 2052}, {"zh_TW", 1028}, {"zh_HK", 3076}, {"zh_SG", 4100}, {"zh", 2052},
    {"de_DE", 1031}, {"de_CH", 2055}, {"de_AT", 3079}, {"de_LU", 4103}, {"de_LI", 5127},
    {"de", 1031},    {"en_US", 1033}, {"en_GB", 2057}, {"en_AU", 3081}, {"en_CA", 4105},
    {"en", 1033},    {"fi", 1035},    {"it", 1040},    {"fr", 1036},    {"hu", 1038},
    {"sl", 1060},    {"cs", 1029},    {"ja", 1041},    {"lt", 1063},    {"pl", 1045},
    {"tr", 1055},    {"uk", 1058},    {"ru", 1049},    {"es", 3082},    {"pt", 2070},
    {"nl", 1043},    {"sv", 1053},    {"da", 1030},    {"nb", 1044},    {"el", 1032},
};

// The interface languages by the primary language of a Windows language ID (its low 10 bits),
// so that every region of a language (German in Germany, Austria, Switzerland ...) starts in it.
struct PrimaryLanguage {
    int primary;
    int language;
};
// Primary language 0x04, Chinese, has no row here, so defaultLanguageForSystem must settle 2052
// before it searches, and 1028 or 3076 ends as English.
constexpr PrimaryLanguage kPrimaryLanguages[] = {
    {0x09, kLanguageEnglish},
    {0x07, kLanguageGerman},
    {0x0B, 4},
    {0x10, 5},
    {0x0C, 6},
    {0x0E, 7},
    {0x24, 8},
    {0x05, 9},
    {0x11, 10},
    {0x27, 11},
    {0x15, 12},
    {0x1F, 13},
    {0x22, 14},
    {0x19, 15},
};
} // namespace

int defaultLanguageForSystem(int systemLanguageId) {
    // Chinese texts are for a Chinese (PRC) system only; other Chinese systems get English.
    if (systemLanguageId == 2052)
        return kLanguageChinese;
    // Dropping the sub-language makes the regions equal: 3079 is 0xC07, which leaves 0x07 and so
    // German, just as 1031 (0x407) does.
    const int primary = systemLanguageId & 0x3FF;
    for (const auto& entry : kPrimaryLanguages) {
        if (entry.primary == primary)
            return entry.language;
    }
    return kLanguageEnglish;
}

int systemLanguageIdForLocale(const QString& localeName) {
    // Cuts off an encoding suffix and accepts both separators: "de-CH" and "de_CH.UTF-8" both
    // become "de_CH" and give 2055.
    const QString name =
        localeName.section(QLatin1Char('.'), 0, 0).replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    for (const auto& entry : kLanguageIds) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.id;
    }
    // No row has the full name, so the language alone decides: "de_BE" finds the row "de" and
    // gives 1031, while "C" finds nothing and ends as 1033.
    for (const auto& entry : kLanguageIds) {
        if (language.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.id;
    }
    return 1033;
}

Preferences::Preferences(PreferenceStore& store, int systemLanguageId)
    : m_store(store), m_systemLanguageId(systemLanguageId) {}

std::optional<quint16> Preferences::readWord(const QString& name) const {
    const auto value = m_store.readValue(name);
    if (!value)
        return std::nullopt;
    bool isNumber = false;
    const qint64 number = value->toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    // There is no range check here: a stored 65538 reads as 2 and -1 as 65535, so a caller that
    // needs a range must check it.
    return static_cast<quint16>(number & 0xFFFF);
}

bool Preferences::writeWord(const QString& name, quint16 value) {
    return m_store.writeValue(name, static_cast<quint32>(value));
}

// False means there was no key: it is created if possible, and `out` keeps the caller's value.
// With a key but no usable number the answer is true and `out` is the system's default, which
// runStartup then does not store, so the language goes on following the system.
bool Preferences::readLanguage(quint16& out) {
    if (!m_store.keyExists()) {
        if (m_store.createKey())
            m_store.readValue(kLanguage);
        return false;
    }
    const auto stored = readWord(kLanguage);
    out = stored ? *stored : static_cast<quint16>(defaultLanguageForSystem(m_systemLanguageId));
    return true;
}

bool Preferences::writeLanguage(quint16 value) {
    return writeWord(kLanguage, value);
}

// The two failures treat `out` differently: without a key it stays as the caller set it, without a
// usable number it becomes 1. Callers that use `out` after false must therefore set it beforehand.
bool Preferences::readModel(quint16& out) {
    if (!m_store.keyExists())
        return false;
    const auto stored = readWord(kModel);
    if (!stored) {
        out = 1;
        return false;
    }
    // A number above kModelCount reads as model 1 but still counts as read, so runStartup leaves
    // the stored one alone.
    out = *stored > kModelCount ? 1 : *stored;
    return true;
}

bool Preferences::writeModel(quint16 value) {
    return writeWord(kModel, value);
}

bool Preferences::readTvMode(quint16& out) {
    if (!m_store.keyExists())
        return false;
    const auto stored = readWord(kTvMode);
    if (!stored) {
        out = 0;
        return false;
    }
    out = *stored;
    return true;
}

bool Preferences::writeTvMode(quint16 value) {
    return writeWord(kTvMode, value);
}

// Only the presence of a value counts; its text is not compared with kCompanyMarker.
bool Preferences::readCompany() {
    const auto stored = m_store.readValue(kCompany);
    return stored.has_value();
}

bool Preferences::writeCompany() {
    return m_store.writeValue(kCompany, QString::fromLatin1(kCompanyMarker));
}

RememberedPlaces::RememberedPlaces(PreferenceStore& store) : m_store(store) {}

QString RememberedPlaces::text(const QString& name) const {
    const std::optional<QVariant> value = m_store.readValue(name);
    return value && value->typeId() == QMetaType::QString ? value->toString() : QString();
}

QString RememberedPlaces::profileFolder() const {
    return text(kProfileFolder);
}

void RememberedPlaces::setProfileFolder(const QString& folder) {
    m_store.writeValue(kProfileFolder, folder);
}

QStringList RememberedPlaces::recentProfiles() const {
    // One text for the list, since the registry keeps texts and numbers only: a JSON array,
    // which holds any character a path may have.
    QStringList paths;
    // Text that is empty or not a JSON array gives an empty array, so the result is an empty list.
    // Of duplicates the first is kept, which is the newest.
    for (const QJsonValue& path :
         QJsonDocument::fromJson(text(kRecentProfileList).toUtf8()).array()) {
        if (path.isString() && !path.toString().isEmpty() && !paths.contains(path.toString()))
            paths << path.toString();
    }
    return paths.mid(0, kRecentProfiles);
}

void RememberedPlaces::setRecentProfiles(const QStringList& paths) {
    const QJsonArray kept = QJsonArray::fromStringList(paths.mid(0, kRecentProfiles));
    m_store.writeValue(kRecentProfileList,
                       QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
}

// The path is taken out before it goes in front: with A, B, C kept, adding C gives C, A, B. Paths
// are compared as plain strings, so two spellings of one file make two entries.
void RememberedPlaces::addRecentProfile(const QString& path) {
    QStringList paths = recentProfiles();
    paths.removeAll(path);
    paths.prepend(path);
    setRecentProfiles(paths);
    setProfileFolder(QFileInfo(path).absolutePath());
}

void RememberedPlaces::removeRecentProfile(const QString& path) {
    QStringList paths = recentProfiles();
    paths.removeAll(path);
    setRecentProfiles(paths);
}

QString RememberedPlaces::selectedFolder() const {
    return text(kSelectedFolder);
}

void RememberedPlaces::setSelectedFolder(const QString& folder) {
    m_store.writeValue(kSelectedFolder, folder);
}

StartupResult runStartup(PreferenceStore& store, int systemLanguageId) {
    Preferences preferences(store, systemLanguageId);
    const bool chineseSystem = systemLanguageId == 2052;
    const int defaultLanguage = defaultLanguageForSystem(systemLanguageId);

    quint16 storedLanguage = static_cast<quint16>(defaultLanguage);
    int language = defaultLanguage;
    if (preferences.readLanguage(storedLanguage))
        language = storedLanguage;
    else
        preferences.writeLanguage(static_cast<quint16>(defaultLanguage));
    // A stored value the language list has no entry for falls back to the system's language.
    if (language < 1 || language > kLanguageCount)
        language = defaultLanguage;

    bool chineseSelected = false;
    // The stored choice stays Chinese and only this run uses English; chineseSelected lets the
    // caller tell this case from a stored English.
    if (!chineseSystem && language == kLanguageChinese) {
        language = kLanguageEnglish;
        chineseSelected = true;
    }

    quint16 model = 1;
    if (!preferences.readModel(model))
        preferences.writeModel(model);

    // This 1 remains only when there is still no key after readLanguage tried to create one; with
    // a key but no usable number, readTvMode sets 0.
    quint16 tvMode = 1;
    if (!preferences.readTvMode(tvMode))
        preferences.writeTvMode(0);

    if (!preferences.readCompany())
        preferences.writeCompany();

    return {language, chineseSystem, chineseSelected, model, tvMode};
}

void applyStartup(PreferenceStore& store, const SystemLocale& system, Session& session) {
    const StartupResult result = runStartup(store, system.languageId);
    session.language = result.language;
    session.chineseSystem = result.chineseSystem;
    session.chineseSelected = result.chineseSelected;
    session.model = result.model;
    session.tvMode = result.tvMode;
}
