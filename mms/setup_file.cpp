// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/setup_file.h"

#include "mms/mms_fields.h"
#include "mms/operator_lookup.h"
#include "network/operator_settings_check.h"
#include "records/control_record.h"
#include "records/text_fit.h"

namespace {
Message fieldName(const MmsField& field, const MmsLayout& layout) {
    const char* label = mmsFieldLabel(field, layout);
    // The APN field has no label of its own; its name is the same in every language.
    return label ? Message(label) : Message::verbatim(QStringLiteral("APN"));
}
} // namespace

GenerateResult generateSetupFile(const MmsLayout& layout, const MmsForm& form,
                                 const SetupFileContext& context, ChosenNetwork chosen) {
    if (auto refusal = firstRowRefusal(mmsFields(), layout, form))
        return *refusal;
    // Auto mode's directory values go into the file only; the caller's form keeps its texts.
    MmsForm written = form;
    if (form.mode == kAutoMode)
        if (auto missing =
                missingMmsSettings(form.country, form.operatorIndex, Message("mms.mode_list.1")))
            return GenerateRefusal{*missing, QStringLiteral("operator")};
    const ChosenNetwork network = lookUpOperator(written, chosen);
    if (auto failure = checkMmsForm(layout, written, context.codePage))
        return GenerateRefusal{*failure, {}};
    if (const MmsField* field = firstUnstorableText(mmsFields(), written, context.codePage))
        return GenerateRefusal{textTooLongMessage(fieldName(*field, layout)),
                               QString::fromLatin1(field->key)};
    return buildRecordFile(buildSetupRecords(layout, written, context, network),
                           setupAddend(written.phoneType != kDomesticPhone));
}

ChosenNetwork networkAfterGenerate(const MmsForm& form, ChosenNetwork chosen) {
    MmsForm written = form;
    return lookUpOperator(written, chosen);
}
