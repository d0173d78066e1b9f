// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/menu_file_fields.h"

#include "camera/camera_fields.h"
#include "camera/menu_file.h"
#include "camera/menu_reader.h"
#include "common/english_texts.h"
#include "common/field_keys.h"

#include <algorithm>

namespace {
// A field of the table as inspect shows it. Without a layout every mode is named and the
// model's size lists are empty.
InspectedField inspectedField(const CameraField& field, const CameraForm& form,
                              const CameraLayout& layout) {
    // The kind decides how the member is shown. The entries are fetched before the switch because
    // both the list case and the composite text below it use them.
    const QString key = QString::fromLatin1(field.key);
    const QStringList entries = cameraFieldOptions(field, layout, englishOptions);
    switch (field.kind) {
    case FieldKind::Number:
        return numberField(key, form.*field.number);
    case FieldKind::Count:
        // A count is kept as a position from 0, so a stored 2 is shown as 3, the number countKey
        // would accept for it.
        return numberField(key, form.*field.number + 1);
    case FieldKind::List:
        return listField(key, form.*field.number, entries);
    // The remaining kinds are not one plain number; they leave the switch and are written as text
    // by compositeText.
    default:
        break;
    }
    return textField(key, compositeText(field, form, entries), field.has(FieldFlag::Secret));
}

// The fields of the table that `wanted` picks and the layout offers. Without a layout the
// model's lists are unknown and the family's own bytes are not read.
template <typename Wanted>
void addTableFields(const CameraForm& form, const std::optional<CameraLayout>& layout,
                    Wanted wanted, QList<InspectedField>& fields) {
    const CameraLayout anyLayout = layout.value_or(CameraLayout{});
    for (const CameraField& field : cameraFields()) {
        if (!wanted(field))
            continue;
        // A known layout drops the fields its dialog lacks. Without one the family-placed fields
        // are dropped, as their bytes were left unread and settingsFields shows them in hex.
        if (layout ? !field.offered(*layout) : field.has(FieldFlag::FamilyPlaced))
            continue;
        fields << inspectedField(field, form, anyLayout);
    }
}

// The second number is the last byte of the run, not the one after it: two bytes at offset 40 give
// "40..41: 01 FF".
QString storedBytesText(const QList<StoredBytes>& runs) {
    QStringList parts;
    for (const StoredBytes& run : runs)
        parts << QStringLiteral("%1..%2: %3")
                     .arg(run.offset)
                     .arg(run.offset + run.bytes.size() - 1)
                     .arg(QString::fromLatin1(run.bytes.toHex(' ').toUpper()));
    return parts.join(QStringLiteral("; "));
}

QList<InspectedField> settingsFields(const MenuFileReading& reading,
                                     const std::optional<CameraLayout>& layout) {
    const CameraForm& form = reading.values;
    const ClockReading& clock = form.clock;
    const QString clockText =
        QStringLiteral("%1-%2-%3T%4:%5:%6")
            .arg(clock.year)
            .arg(twoDigits(clock.month), twoDigits(clock.day), twoDigits(clock.hour),
                 twoDigits(clock.minute), twoDigits(clock.second));
    const int language = reading.context.language;

    QList<InspectedField> fields;
    // Together with familyComposite below, these tests split the table into three groups without
    // overlap, so with a layout each offered field is listed exactly once. A new test must keep
    // that split, or a field would be lost or shown twice.
    const auto single = [](const CameraField& field) { return field.holdsOneNumber(); };
    const auto ownComposite = [](const CameraField& field) {
        return !field.holdsOneNumber() && !field.has(FieldFlag::FamilyPlaced);
    };
    // The order of the passes is the order of the output: single numbers first, including
    // family-placed ones when the layout is known, then the composites shared by the families.
    addTableFields(form, layout, single, fields);
    addTableFields(form, layout, ownComposite, fields);
    // The clock follows the time-lapse period, as it has since inspect first showed both.
    const auto lapse =
        std::find_if(fields.cbegin(), fields.cend(), [](const InspectedField& field) {
            return field.key == QLatin1String("time-lapse-period");
        });
    // The position is one past the period: found at index 20, the clock goes in at 21. If the
    // table gave no such field, the clock is appended at the end. The insertion may move the
    // list's storage, so the iterator must not be used after it.
    fields.insert(lapse == fields.cend() ? fields.size() : lapse - fields.cbegin() + 1,
                  textField(QStringLiteral("clock"), clockText));
    // These two come from the reading's context and not from the form, so the passes over the
    // table cannot supply them.
    fields << numberField(QStringLiteral("language"), language, languageName(language))
           << numberField(QStringLiteral("tv-mode"), reading.context.tvMode);
    if (layout) {
        const auto familyComposite = [](const CameraField& field) {
            return !field.holdsOneNumber() && field.has(FieldFlag::FamilyPlaced);
        };
        // Runs last, so the family's composites stand after language and tv-mode, in the place
        // that family-bytes takes when there is no layout.
        addTableFields(form, layout, familyComposite, fields);
    } else {
        fields << textField(QStringLiteral("family-bytes"),
                            QStringLiteral("%1 (give --model to name them)")
                                .arg(storedBytesText(reading.familyBytes)));
    }
    return fields;
}
} // namespace

InspectedFile readMenuFileForInspect(const QByteArray& bytes,
                                     const std::optional<CameraLayout>& layout) {
    const MenuFileReading reading = readMenuFile(bytes, layout);
    InspectedFile file = inspectedFileOf(kMenuFileName, reading);
    // Checked before the form, because a malformed reading has no usable values; what
    // inspectedFileOf copied, the problem included, is still returned.
    if (!reading.wellFormed)
        return file;
    // A factory file gets its form name and an empty field list.
    if (reading.form == MenuFileForm::Factory) {
        file.form = QStringLiteral("factory");
        return file;
    }
    file.form = QStringLiteral("settings");
    file.fields = settingsFields(reading, layout);
    return file;
}
