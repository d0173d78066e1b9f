// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_keys.h"

#include "camera/camera_fields.h"
#include "common/english_texts.h"
#include "common/field_keys.h"

namespace {
using Draft = CameraDraft;

// Takes the lists from the draft's own layout, so the layout must be set for the model before
// entries are asked for.
QStringList fieldEntries(const CameraField& field, const Draft& draft) {
    return cameraFieldOptions(field, draft.layout, englishOptions);
}

// Every mode, whatever the model; the model's size lists are described instead.
QStringList helpEntries(const CameraField& field) {
    return field.options ? englishOptions(field.options) : QStringList();
}
} // namespace

// The table is built on the first call and shared from then on, so the returned reference stays
// valid.
const QList<SettingKey<CameraDraft>>& cameraKeys() {
    // The help shows the camera's lists as the dialog spells them.
    static const QList<SettingKey<Draft>> keys =
        fieldKeys<Draft>(cameraFields(), RowKeyRules<Draft, CameraField>{
                                             .entries = fieldEntries,
                                             .helpEntries = helpEntries,
                                         });
    return keys;
}

std::optional<Message> checkCameraDraft(const CameraDraft& draft) {
    if (auto refusal = firstRowRefusal(cameraFields(), draft.layout, draft.form))
        return refusal->message;
    return std::nullopt;
}
