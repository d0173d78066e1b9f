// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/value_parsers.h"

#include "common/visible_text.h"

#include <QRegularExpression>

// Just `value` is trimmed; the options are compared as they stand, and the first match wins. For
// "On" and "Off", " off " gives 1.
std::optional<int> optionIndex(const QStringList& options, const QString& value) {
    const QString wanted = value.trimmed();
    for (int position = 0; position < options.size(); ++position) {
        if (options.at(position).compare(wanted, Qt::CaseInsensitive) == 0)
            return position;
    }
    return std::nullopt;
}

std::optional<int> wholeNumber(const QString& value) {
    constexpr int maxDigits = 9; // stays within int
    const QString trimmed = value.trimmed();
    // Nine digits reach 999999999 at most, while ten could pass the int maximum of 2147483647.
    // Leading zeros count as digits too.
    if (trimmed.isEmpty() || trimmed.size() > maxDigits)
        return std::nullopt;
    // A sign fails here as well, so a result is never negative; callers rely on this when they
    // test just the upper bound.
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return trimmed.toInt();
}

// Both ends of the range are allowed. Text that is no number and a number outside the range give
// the same empty result.
std::optional<int> numberInRange(const QString& value, IntRange range) {
    const auto number = wholeNumber(value);
    if (!number || *number < range.min || *number > range.max)
        return std::nullopt;
    return number;
}

std::optional<TimeOfDay> timeOfDay(const QString& value, bool withSeconds) {
    static const QRegularExpression hourMinute(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    static const QRegularExpression hourMinuteSecond(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
    // The number of parts must fit `withSeconds`: "7:05" is read as 7 h 5 min without seconds, but
    // refused with them.
    const auto match = (withSeconds ? hourMinuteSecond : hourMinute).match(value.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    TimeOfDay time;
    time.hour = match.captured(1).toInt();
    time.minute = match.captured(2).toInt();
    time.second = withSeconds ? match.captured(3).toInt() : 0;
    // The patterns admit no sign, so the upper bounds are enough: "24:00" is refused. Seconds
    // share the minutes' range.
    if (time.hour > kHourRange.max || time.minute > kMinuteRange.max ||
        time.second > kMinuteRange.max)
        return std::nullopt;
    return time;
}

// Text that reads as a whole number is taken as an index and not tried as a name: with 3 names "2"
// is the last entry and "3" is refused.
std::optional<int> indexOrName(const QStringList& names, const QString& value) {
    if (const auto index = wholeNumber(value))
        return *index < names.size() ? index : std::nullopt;
    return optionIndex(names, value);
}

Message notAnEntryMessage(const QString& key, const QString& value, const QStringList& names) {
    // The message gets the highest valid index, not the count: 2 for 3 names.
    return Message("settings.not_an_entry", visibleText(key), visibleText(value),
                   int(names.size() - 1), names.join(QStringLiteral(", ")));
}

QString joinedOptions(const QStringList& options) {
    return options.join(QLatin1Char('|'));
}

QString rangeText(IntRange range) {
    return QStringLiteral("%1..%2").arg(range.min).arg(range.max);
}

Message notInListMessage(const QString& key, const QString& value, const QStringList& options) {
    return Message("settings.not_in_list", visibleText(key), visibleText(value),
                   joinedOptions(options));
}

Message outOfRangeMessage(const QString& key, const QString& value, IntRange range) {
    return Message("settings.out_of_range", visibleText(key), visibleText(value), rangeText(range));
}

// The length counts UTF-16 units, so a character outside the basic plane counts as two.
Message tooLongMessage(const QString& key, const QString& value, int limit) {
    // The value itself is not repeated: it may be a password, and this goes to the terminal.
    return Message("settings.too_long", visibleText(key), int(value.size()), limit);
}
