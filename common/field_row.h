// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/generate_result.h"
#include "common/int_range.h"
#include "common/message.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

// One row of a form's field table: what the camera, MMS and e-mail forms know about each of
// their fields in one place, so that the command line's keys, profiles, the readers, the
// builders, inspect and the dialogs' sections walk the same list. A new field is one row.

enum class FieldKind {
    List,   // a drop-down list; the form keeps the position of the entry
    Count,  // a drop-down list of counts "01".."03"; keys speak of the count itself
    Number, // a number field
    Text,   // a typed text
    Time,   // hours and minutes, and seconds where the row has them: "HH:MM" or "HH:MM:SS"
    Angle,  // a direction letter, then degrees, minutes and seconds: "E12:34:56"
    Serial, // a fixed number of characters, each chosen from a list
    Digits, // a code of at most `limit` digits, kept as text
};

// Where the entries of a list (or the letters of an angle, the characters of a serial) come
// from.
enum class OptionSource {
    None,         // a text or a number field
    TextTable,    // the option list of the text table named by `options`
    HourList,     // "0" to "24", then the text table entry named by `options` ("Off")
    Untranslated, // the entries of `options` separated by "|", the same in every language
    StatusList,   // the MMS Status list of the layout
    MmsCountries, // the operator directory's lists
    MmsOperators,
    GprsCountries,
    GprsOperators,
    CameraModes, // the first entries of the text table `options`, as many as the model has
    ImageSizes,  // the model's own lists
    VideoSizes,
    SerialCharacters, // "0".."9", "A".."Z"
};

namespace FieldFlag {
enum : unsigned {
    Secret = 1,           // a password or code: profiles keep it only when asked to
    FromDirectory = 2,    // Auto mode takes it from the operator directory at Generate
    LimitFollowsForm = 4, // its limit depends on another field (Phone No on the phone type)
    FamilyPlaced = 8,     // kept among the bytes a camera family places its own way
};
} // namespace FieldFlag

// Where the camera dialog shows a field; the other forms leave it Own.
enum class FieldPlace {
    Own,           // a section of its own (times, position, serial digits, password)
    Grid,          // a cell of the grid of choices at the top of the camera dialog
    GridJoined,    // beside the list before it, in that list's cell (the interval after its unit)
    SectionSwitch, // the switch of a section (timers, serial number, time lapse, wireless)
};

template <typename Form, typename Layout> struct FieldRow {
    using Member = int Form::*;
    using Characters = std::array<int, 4>;
    // A rule the value must keep that its range or limit alone does not say, because it looks
    // at the layout or at another field: the message when the form breaks it, else nothing.
    // Generate, the command line's keys, profiles and Load all ask the row, so that each rule
    // has one message.
    using Check = std::optional<Message> (*)(const Layout&, const Form&);

    const char* key = nullptr;   // the command line's key and inspect's name
    const char* label = nullptr; // text table key of its label; nullptr where it has none
    FieldKind kind = FieldKind::Number;
    OptionSource source = OptionSource::None;
    const char* options = nullptr; // see OptionSource; a number's unit in the camera grid
    Member number = nullptr;       // list position or number
    QString Form::*text = nullptr; // texts and digits
    // Time: hour, minute and second (none for "HH:MM"); Angle: direction, degrees, minutes,
    // seconds.
    std::array<Member, 4> parts{};
    Characters Form::*characters = nullptr; // Serial: each character's position
    IntRange range{0, 0};                   // numbers; the degrees of an angle
    int limit = 0; // texts: typing limit, unless the layout gives it; digits: their most
    int (*limitOf)(const Layout&, const Form&) = nullptr;
    bool (*offeredBy)(const Layout&) = nullptr; // nullptr: every layout of the form
    // A list the dialog builds but hides: its selection is still written.
    bool (*builtHiddenBy)(const Layout&) = nullptr;
    int record = 0; // text fields: the record of the file that holds the text
    unsigned flags = 0;
    const char* describes = nullptr; // what the value is, where its kind does not tell
    // The screen-reader name where the label names the grid cell rather than this control.
    const char* nameKey = nullptr;
    // Text table key of the help beside the field: what the setting makes the camera do, or
    // where the user finds the value.
    const char* help = nullptr;
    FieldPlace place = FieldPlace::Own;
    // Texts: the layouts whose field takes a phone number, written with blanks, dashes, dots and
    // brackets that are dropped (withoutPhoneSeparators); nullptr: the text is kept as given.
    bool (*phoneNumberIn)(const Layout&) = nullptr;
    std::array<Check, 2> checks{};
    // The key of the switch (a SectionSwitch row) that unlocks this field. While the switch is
    // off the field is locked, and its value is kept and still written.
    const char* switchKey = nullptr;
    int onEntry = 1; // a switch: the entry of its list that unlocks the fields it switches
    // What Default puts in the field where that is the same for every model (what differs by
    // model is the layout's); every part of a time, and every character of a serial number,
    // takes it. Nothing: the model decides, or Default keeps the value.
    std::optional<int> byDefault = std::nullopt;

    bool isText() const { return kind == FieldKind::Text; }
    bool isList() const { return kind == FieldKind::List; }
    // The form keeps the field as one whole number: a list position, a count or a number.
    bool holdsOneNumber() const {
        return kind == FieldKind::List || kind == FieldKind::Count || kind == FieldKind::Number;
    }
    bool has(unsigned flag) const { return (flags & flag) != 0; }
    bool offered(const Layout& layout) const { return !offeredBy || offeredBy(layout); }
    bool isPhoneNumber(const Layout& layout) const {
        return phoneNumberIn && phoneNumberIn(layout);
    }
    // Offered, or built hidden: the dialog has a control for it.
    bool built(const Layout& layout) const {
        return offered(layout) || (builtHiddenBy && builtHiddenBy(layout));
    }
    int textLimit(const Layout& layout, const Form& form) const {
        return limitOf ? limitOf(layout, form) : limit;
    }
    // The message of the first of the row's checks that the form fails.
    std::optional<Message> refusal(const Layout& layout, const Form& form) const {
        for (const Check check : checks) {
            if (!check)
                break;
            if (auto message = check(layout, form))
                return message;
        }
        return std::nullopt;
    }
    // What part `index` of a time or an angle takes: hours 0..23, minutes and seconds 0..59, an
    // angle's degrees its range (its direction, part 0, is a list position).
    IntRange partRange(size_t index) const {
        if (kind == FieldKind::Angle && index == 1)
            return range;
        if (kind == FieldKind::Time && index == 0)
            return kHourRange;
        return kMinuteRange;
    }
    // A switch: whether the entry `selected` of its list unlocks the fields it switches.
    bool switchesOn(int selected) const { return selected == onEntry; }

    FieldRow describedAs(const char* description) const {
        FieldRow copy = *this;
        copy.describes = description;
        return copy;
    }
    FieldRow offeredWhen(bool (*predicate)(const Layout&)) const {
        FieldRow copy = *this;
        copy.offeredBy = predicate;
        return copy;
    }
    FieldRow builtHiddenWhen(bool (*predicate)(const Layout&)) const {
        FieldRow copy = *this;
        copy.builtHiddenBy = predicate;
        return copy;
    }
    FieldRow withFlags(unsigned added) const {
        FieldRow copy = *this;
        copy.flags |= added;
        return copy;
    }
    FieldRow placedIn(FieldPlace where) const {
        FieldRow copy = *this;
        copy.place = where;
        return copy;
    }
    FieldRow phoneNumberWhen(bool (*predicate)(const Layout&)) const {
        FieldRow copy = *this;
        copy.phoneNumberIn = predicate;
        return copy;
    }
    FieldRow checkedBy(Check check) const {
        FieldRow copy = *this;
        auto* free = std::find(copy.checks.begin(), copy.checks.end(), nullptr);
        Q_ASSERT(free != copy.checks.end());
        *free = check;
        return copy;
    }
    FieldRow defaultsTo(int value) const {
        FieldRow copy = *this;
        copy.byDefault = value;
        return copy;
    }
    FieldRow unlockedBy(const char* key) const {
        FieldRow copy = *this;
        copy.switchKey = key;
        return copy;
    }
    FieldRow onAtEntry(int entry) const {
        FieldRow copy = *this;
        copy.onEntry = entry;
        return copy;
    }
    FieldRow namedBy(const char* accessibleNameKey) const {
        FieldRow copy = *this;
        copy.nameKey = accessibleNameKey;
        return copy;
    }
    FieldRow explainedBy(const char* helpKey) const {
        FieldRow copy = *this;
        copy.help = helpKey;
        return copy;
    }

    // Row builders, so that each row of a table stays one line.
    static FieldRow list(const char* key, const char* label, Member member, OptionSource source,
                         const char* options = nullptr) {
        return {.key = key,
                .label = label,
                .kind = FieldKind::List,
                .source = source,
                .options = options,
                .number = member};
    }
    static FieldRow count(const char* key, const char* label, Member member,
                          const char* countList) {
        return {.key = key,
                .label = label,
                .kind = FieldKind::Count,
                .source = OptionSource::TextTable,
                .options = countList,
                .number = member};
    }
    static FieldRow numeric(const char* key, const char* label, Member member, IntRange range,
                            const char* unit = nullptr) {
        return {.key = key,
                .label = label,
                .kind = FieldKind::Number,
                .options = unit,
                .number = member,
                .range = range};
    }
    static FieldRow textIn(int record, const char* key, const char* label, QString Form::*member,
                           int limit) {
        return {.key = key,
                .label = label,
                .kind = FieldKind::Text,
                .text = member,
                .limit = limit,
                .record = record};
    }
    static FieldRow textIn(int record, const char* key, const char* label, QString Form::*member,
                           int (*limitOf)(const Layout&, const Form&)) {
        return {.key = key,
                .label = label,
                .kind = FieldKind::Text,
                .text = member,
                .limitOf = limitOf,
                .record = record};
    }
    // `second` nullptr: hours and minutes only.
    static FieldRow time(const char* key, Member hour, Member minute, Member second = nullptr) {
        return {.key = key, .kind = FieldKind::Time, .parts = {hour, minute, second, nullptr}};
    }
    static FieldRow angle(const char* key, const char* label, const char* directions,
                          std::array<Member, 4> parts, IntRange degrees) {
        return {.key = key,
                .label = label,
                .kind = FieldKind::Angle,
                .source = OptionSource::TextTable,
                .options = directions,
                .parts = parts,
                .range = degrees};
    }
    static constexpr qsizetype serialLength = std::tuple_size_v<Characters>;
    // `allowed` says in words which characters the serial number takes ("0-9 and A-Z").
    static FieldRow serial(const char* key, Characters Form::*member, const char* allowed) {
        return {.key = key,
                .kind = FieldKind::Serial,
                .source = OptionSource::SerialCharacters,
                .characters = member,
                .describes = allowed};
    }
    static FieldRow digits(const char* key, QString Form::*member, int most) {
        return {.key = key, .kind = FieldKind::Digits, .text = member, .limit = most};
    }
};

// The row of a form's field table named `key`; a key the table lacks is a fault of the program.
template <typename Rows> const auto& fieldRow(const Rows& rows, const char* key) {
    for (const auto& row : rows) {
        if (qstrcmp(row.key, key) == 0)
            return row;
    }
    qFatal("no field %s in the form's table", key);
}

// Puts the default of every row that has one into `form`.
template <typename Rows, typename Form> void putRowDefaults(const Rows& rows, Form& form) {
    for (const auto& row : rows) {
        if (!row.byDefault)
            continue;
        const int value = *row.byDefault;
        if (row.number)
            form.*row.number = value;
        for (const auto part : row.parts) {
            if (part)
                form.*part = value;
        }
        if (row.characters)
            (form.*row.characters).fill(value);
    }
}

// The rows the switch `key` unlocks, in the table's order.
template <typename Rows> auto rowsUnlockedBy(const Rows& rows, const char* key) {
    QList<const std::remove_cvref_t<decltype(*std::begin(rows))>*> unlocked;
    for (const auto& row : rows) {
        if (row.switchKey && qstrcmp(row.switchKey, key) == 0)
            unlocked.append(&row);
    }
    return unlocked;
}

// The first check that the form fails among the rows `layout` offers, with the key of its row,
// so that a window can put the focus in that field and the command line can name the key.
template <typename Rows, typename Layout, typename Form>
std::optional<GenerateRefusal> firstRowRefusal(const Rows& rows, const Layout& layout,
                                               const Form& form) {
    for (const auto& row : rows) {
        if (!row.offered(layout))
            continue;
        if (auto message = row.refusal(layout, form))
            return GenerateRefusal{*message, QString::fromLatin1(row.key)};
    }
    return std::nullopt;
}
