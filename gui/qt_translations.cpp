// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt_translations.h"

#include "common/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace {
// Qt's names of the interface languages, in the language list's order. Chinese is shown on a
// Chinese (PRC) system only, so its texts are the simplified ones.
constexpr const char* kQtLanguageNames[kLanguageCount] = {
    "zh_CN", "en", "de", "fi", "it", "fr", "hu", "sl", "cs", "ja", "lt", "pl", "tr", "uk", "ru",
};

// The catalogues for `language`, tried in this order: Qt's base texts, then the older catalogue
// that holds all of Qt's texts (the only one some languages have). None for English, Qt's own.
QStringList qtCatalogues(int language) {
    if (language < 1 || language > kLanguageCount || language == kLanguageEnglish)
        return {};
    const QString name = QString::fromLatin1(kQtLanguageNames[language - 1]);
    return {QStringLiteral("qtbase_") + name, QStringLiteral("qt_") + name};
}
} // namespace

bool useQtTranslations(int language) {
    // One translator for the whole run, replaced on each change of language.
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const QStringList catalogues = qtCatalogues(language);
    if (catalogues.isEmpty())
        return language == kLanguageEnglish;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    for (const QString& catalogue : catalogues) {
        if (translator->load(catalogue, folder)) {
            installed = translator.release();
            QCoreApplication::installTranslator(installed);
            return true;
        }
    }
    return false;
}
