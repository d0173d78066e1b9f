// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/loading_messages.h"

#include "common/text_table.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

namespace {
// Turns a load refusal into a message in the asked language. The reason picks a row of the text
// table, and the refusal's fields that go with that reason fill its places. Two parts need a
// further choice and have helpers: the system's error, and what does not fit this model. Nothing
// is kept between calls, so one refusal can be shown again in another language.
QString text(const char* key, int language) {
    return localText(QString::fromLatin1(key), language);
}

// Plain words for what a card reader gives most often; the system's own text for the rest.
QString readingError(SystemError error, int language) {
#ifdef Q_OS_WIN
    // A file that another program holds open gives a sharing violation, which gets the same words
    // as a missing permission.
    const bool denied = error.code == ERROR_ACCESS_DENIED || error.code == ERROR_SHARING_VIOLATION;
    const bool cardFailed = error.code == ERROR_NOT_READY || error.code == ERROR_DEV_NOT_EXIST ||
                            error.code == ERROR_CRC;
#else
    const bool denied = error.code == EACCES || error.code == EPERM;
    const bool cardFailed = error.code == EIO || error.code == ENODEV || error.code == ENXIO;
#endif
    if (denied)
        return text("loading.access_denied", language);
    if (cardFailed)
        return text("loading.card_error", language);
    return text("loading.system_error", language).arg(qt_error_string(error.code));
}

// A setting without a row in the text table is shown as it stands, which is how "APN" stays the
// same in every language.
QString settingName(const QString& setting, int language) {
    return hasLocalText(setting) ? localText(setting, language) : setting;
}

// Goes from the most exact to the least: the check's own message wins even when a setting is named
// too, then the setting's label, then the path alone.
QString otherModelText(const LoadRefusal& refusal, int language) {
    if (refusal.check)
        return text("loading.other_model_check", language)
            .arg(refusal.path, refusal.check->forLanguage(language));
    if (!refusal.setting.isEmpty())
        return text("loading.other_model", language)
            .arg(refusal.path, settingName(refusal.setting, language));
    return text("loading.other_model_unnamed", language).arg(refusal.path);
}
} // namespace

QString loadRefusalText(const LoadRefusal& refusal, int language) {
    using Reason = LoadRefusal::Reason;
    switch (refusal.reason) {
    case Reason::NoFolder:
        return text("loading.no_folder", language);
    case Reason::FolderMissing:
        return text("loading.folder_missing", language).arg(refusal.path);
    case Reason::NotAFolder:
        return text("loading.not_a_folder", language).arg(refusal.path);
    case Reason::Missing:
        // Both values go in with one arg() call; chained calls would search the text already
        // filled in and change a name that holds "%2".
        return text("loading.missing", language).arg(refusal.fileName, refusal.path);
    case Reason::NotAFile:
        return text("loading.not_a_file", language).arg(refusal.path);
    case Reason::Unreadable:
        return text("loading.unreadable", language)
            .arg(refusal.path, readingError(refusal.error, language));
    case Reason::WrongSize:
        return text("loading.wrong_size", language)
            .arg(refusal.path, QString::number(refusal.size), refusal.fileName,
                 QString::number(refusal.expectedSize));
    case Reason::Foreign:
        if (!refusal.otherKind.isEmpty())
            return text("loading.foreign_kind", language)
                .arg(refusal.path, refusal.otherKind, refusal.fileName);
        return text("loading.foreign", language).arg(refusal.path, refusal.fileName);
    case Reason::Damaged:
        return text("loading.damaged", language).arg(refusal.path);
    case Reason::OtherModel:
        return otherModelText(refusal, language);
    case Reason::Factory:
        return text("loading.factory", language).arg(refusal.path);
    }
    // Reached only by a value outside the enum, since every reason above returns.
    return QString();
}

QString loadedText(const QString& path, int language) {
    return text("loading.loaded", language).arg(path);
}
