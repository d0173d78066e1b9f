// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_keys.h"

#include "common/field_keys.h"
#include "network/operator_directory.h"
#include "records/control_record.h"
#include "smtp/smtp_fields.h"

namespace {
using Draft = SmtpDraft;

// The operator entries depend on the country, so the draft's current country is passed along.
QStringList fieldEntries(const SmtpField& field, const Draft& draft) {
    return smtpFieldOptions(field, kLanguageEnglish, draft.form.country);
}

// Help has no draft to ask, so its operator entries are those of country position 0.
QStringList helpEntries(const SmtpField& field) {
    return smtpFieldOptions(field, kLanguageEnglish, 0);
}

bool typedByHand(const Draft& draft) {
    return draft.form.mode == kManualMode;
}
} // namespace

const QList<SettingKey<SmtpDraft>>& smtpKeys() {
    // Built once, on the first call, and shared by all later callers.
    static const QList<SettingKey<Draft>> keys =
        fieldKeys<Draft>(smtpFields(), RowKeyRules<Draft, SmtpField>{.entries = fieldEntries,
                                                                     .helpEntries = helpEntries,
                                                                     .lowerCaseHints = true,
                                                                     .typedByHand = typedByHand});
    return keys;
}

std::optional<Message> finishSmtpDraft(SmtpDraft& draft) {
    SmtpForm& form = draft.form;
    // Row refusals come before the directory step, so a draft that breaks one is refused without a
    // look-up.
    if (auto refusal = firstRowRefusal(smtpFields(), draft.layout(), form))
        return refusal->message;
    const QList<NamedValue> fromDirectory = directoryValues(smtpFields(), form);
    // In Manual mode the GPRS texts are typed and a directory choice is refused. In Auto mode the
    // choice is looked up in the English lists and lands in the form's country and operator
    // positions.
    if (form.mode == kManualMode)
        return refuseDirectoryChoice(draft.network, keyNames(fromDirectory));
    return resolveDirectoryChoice(
        draft.network, gprsCountryList(kLanguageEnglish),
        [](int country) { return gprsOperatorList(kLanguageEnglish, country); }, form.country,
        form.operatorIndex, fromDirectory);
}
