// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_keys.h"

#include "common/field_keys.h"
#include "mms/mms_fields.h"
#include "mms/mms_rules.h"
#include "network/operator_directory.h"
#include "records/control_record.h"

namespace {
using Draft = MmsDraft;

// Position of CSD in the "APN|CSD" options of the apn-type row; the two must stay in step.
constexpr int kCsd = 1;

// The operator entries follow the country the draft holds at the moment of the call, which is 0
// until one is set.
QStringList fieldEntries(const MmsField& field, const Draft& draft) {
    return mmsFieldOptions(field, draft.layout(), kLanguageEnglish, draft.form.country);
}

// Help is built without a draft, so there is no layout or chosen country to go by; operators are
// listed for country 0.
QStringList helpEntries(const MmsField& field) {
    return listOptions(field.source, field.options, kLanguageEnglish, 0);
}

bool typedByHand(const Draft& draft) {
    return draft.form.mode == kManualMode;
}

std::optional<Message> resolveNetwork(Draft& draft) {
    MmsForm& form = draft.form;
    // Collected before the mode is looked at because both branches need them: Manual mode names
    // their keys in its refusal of a directory choice, and Auto mode hands them to the lookup.
    const QList<NamedValue> fromDirectory = directoryValues(mmsFields(), form);
    if (form.mode == kManualMode)
        return refuseDirectoryChoice(draft.network, keyNames(fromDirectory));
    if (form.apnType == kCsd)
        return Message("settings.csd_manual");
    // The operators are passed as a function because their list depends on the country.
    return resolveDirectoryChoice(
        draft.network, mmsCountryList(kLanguageEnglish),
        [](int country) { return mmsOperatorList(kLanguageEnglish, country); }, form.country,
        form.operatorIndex, fromDirectory);
}

// The dialog unlocks the second recipient once Phone No, or an e-mail address, is long enough,
// and the third once the second is.
std::optional<Message> checkRecipientsOpen(const Draft& draft) {
    const MmsForm& form = draft.form;
    // An empty recipient passes whether its field is open or not; only a filled one behind a
    // closed field is refused.
    const bool secondOpen = secondRecipientOpen(draft.layout(), form.phone, form.email);
    if (!form.recipient2.isEmpty() && !secondOpen)
        return Message("settings.recipient2_closed", kOpensNextRecipient);
    if (!form.recipient3.isEmpty() && !thirdRecipientOpen(form.recipient2))
        return Message("settings.recipient3_closed", kOpensNextRecipient);
    return std::nullopt;
}
} // namespace

const QList<SettingKey<MmsDraft>>& mmsKeys() {
    static const QList<SettingKey<Draft>> keys =
        fieldKeys<Draft>(mmsFields(), RowKeyRules<Draft, MmsField>{.entries = fieldEntries,
                                                                   .helpEntries = helpEntries,
                                                                   .lowerCaseHints = true,
                                                                   .typedByHand = typedByHand});
    return keys;
}

std::optional<Message> finishMmsDraft(MmsDraft& draft) {
    // The lookup goes first so that the row checks, among them Phone No's length for its type, see
    // the form as the lookup leaves it. The first refusal ends the work.
    if (auto error = resolveNetwork(draft))
        return error;
    if (auto refusal = firstRowRefusal(mmsFields(), draft.layout(), draft.form))
        return refusal->message;
    return checkRecipientsOpen(draft);
}
