// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_values.h"

#include "common/catalogue.h"
#include "common/setting_list.h"
#include "common/value_parsers.h"

#include <QDateTime>

// Unlike the other readers here, this one writes its output before the check, so a failed call
// leaves `model` at 0, the result of parseModel that counts as no match. Callers must look at the
// outcome before they use the number.
Outcome readModel(const QString& text, int& model) {
    model = parseModel(text);
    if (model == 0)
        return usageError(QStringLiteral("--model: \"%1\" is neither a model number 1..%2 nor a "
                                         "name, with or without \"Vel \": %3")
                              .arg(text, QString::number(kModelCount),
                                   modelListEntries().join(QStringLiteral(", "))));
    return std::nullopt;
}

// The result is stored once the range check has passed, so on an error the caller's `language`
// keeps its value.
Outcome readLanguage(const QString& text, int& language) {
    const auto number = numberInRange(text, kCameraLanguageRange);
    if (!number) {
        QStringList names;
        // This loop variable hides the output parameter of the same name; listing the names for
        // the message therefore leaves the parameter alone.
        for (int language = 1; language <= kLanguageCount; ++language)
            names << QStringLiteral("%1 %2").arg(language).arg(languageName(language));
        return usageError(
            QStringLiteral("--language: \"%1\" is not a language number %2 (%3)")
                .arg(text, rangeText(kCameraLanguageRange), names.join(QStringLiteral(", "))));
    }
    language = *number;
    return std::nullopt;
}

Outcome readTvMode(const QString& text, int& tvMode) {
    const auto number = numberInRange(text, kDisplayModeRange);
    if (!number)
        return usageError(
            outOfRangeMessage(QStringLiteral("--tv-mode"), text, kDisplayModeRange).english());
    tvMode = *number;
    return std::nullopt;
}

Outcome readClock(const QString& text, ClockReading& clock) {
    const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!time.isValid())
        return usageError(QStringLiteral("--clock: \"%1\" is not a date and time written "
                                         "YYYY-MM-DDTHH:MM:SS")
                              .arg(text));
    // The time goes through captureClock rather than being copied field by field, so a typed date
    // meets the same year limits as a captured one.
    clock = captureClock(time);
    return std::nullopt;
}
