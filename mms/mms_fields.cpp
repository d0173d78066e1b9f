// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_fields.h"

#include "mms/mms_rules.h"
#include "mms/setup_format.h"

namespace {
using F = MmsField;
using S = OptionSource;
// Marks the six network rows, url to password, that mms_keys.cpp collects through directoryValues
// when it resolves the network.
constexpr unsigned kDirectory = FieldFlag::FromDirectory;

// Serves both as the limit of the phone row and in that row's check, so the two agree. Each phone
// type other than kDomesticPhone gets the international limit.
int phoneLimit(const MmsLayout& layout, const MmsForm& form) {
    return phoneLengthLimit(layout, form.phoneType != kDomesticPhone);
}

// Phone No's limit follows the phone type, so a number typed under International, or brought by
// a profile or a card file, can be too long for Domestic. A layout with no limit of this kind
// checks no length.
std::optional<Message> phoneFitsItsType(const MmsLayout& layout, const MmsForm& form) {
    // With limits of 11 and 32, a 15-digit number is refused under Domestic, with 11 in the
    // message, and passes under International.
    const int limit = phoneLimit(layout, form);
    if (limit > 0 && form.phone.size() > limit)
        return Message("mms.phone_length", limit);
    return std::nullopt;
}

// The form is not used, but the parameter stays so that the function has the same signature as
// phoneLimit, which fills the same place in a text row.
int recipientLimit(const MmsLayout& layout, const MmsForm&) {
    return layout.recipientLimit;
}

// Condition of the phone-type row: a number has a type to choose only where the field cannot hold
// an e-mail address instead.
bool hasPhoneType(const MmsLayout& layout) {
    return !layout.phoneOrEmail;
}

// Phone No takes a number only, except where it takes an e-mail address as well.
bool phoneNumberOnly(const MmsLayout& layout) {
    // The same test as hasPhoneType, so a layout that offers the phone type is also one whose
    // Phone No is a number only.
    return !layout.phoneOrEmail;
}

constexpr auto kRecipient = "phone number or e-mail address";

// Each row ties a key to a member of MmsForm, and a text row also to its SetupText place in
// setup.dat. The dialogs, the command-line keys and buildSetupRecords share these rows, so a
// change to one reaches all three. The order matters to the command line's list. A text limit is a
// constant, or a function where the layout or the form decides it. The status row names no options
// of its own, since they depend on the layout; mmsFieldOptions supplies them.
QList<MmsField> buildFields() {
    // clang-format off
    return {
        F::list("status", "mms.status", &MmsForm::status, S::StatusList).describedAs("off|vga|qvga|sms as the model's list offers").explainedBy("mms.help.status"),
        F::list("mode", "mms.mode", &MmsForm::mode, S::TextTable, "mms.mode_list").explainedBy("mms.help.mode"),
        F::list("country", "mms.country", &MmsForm::country, S::MmsCountries).describedAs("English name or index 0..43").explainedBy("mms.help.country"),
        F::list("operator", "mms.operator", &MmsForm::operatorIndex, S::MmsOperators).describedAs("name or index").explainedBy("mms.help.operator"),
        F::list("apn-type", nullptr, &MmsForm::apnType, S::Untranslated, "APN|CSD").describedAs("APN|CSD (CSD in manual mode only)").namedBy("mms.apn_type").explainedBy("mms.help.apn_type"),
        F::textIn(SetupText::Url, "url", "mms.url", &MmsForm::url, kMmsUrlLimit).withFlags(kDirectory).explainedBy("mms.help.url"),
        F::textIn(SetupText::Apn, "apn", nullptr, &MmsForm::apn, kMmsApnLimit).withFlags(kDirectory).explainedBy("mms.help.apn"),
        F::textIn(SetupText::Gateway, "gateway", "mms.gateway", &MmsForm::gateway, kMmsGatewayLimit).withFlags(kDirectory).explainedBy("mms.help.gateway"),
        F::textIn(SetupText::Port, "port", "mms.port", &MmsForm::port, kMmsPortLimit).withFlags(kDirectory).explainedBy("mms.help.port"),
        F::textIn(SetupText::Account, "account", "mms.account", &MmsForm::account, kMmsAccountLimit).withFlags(kDirectory).explainedBy("mms.help.account"),
        F::textIn(SetupText::Password, "password", "mms.password", &MmsForm::password, kMmsPasswordLimit).withFlags(kDirectory | FieldFlag::Secret).explainedBy("mms.help.password"),
        F::textIn(SetupText::Phone, "phone", "mms.phone", &MmsForm::phone, phoneLimit).withFlags(FieldFlag::LimitFollowsForm).checkedBy(phoneFitsItsType).phoneNumberWhen(phoneNumberOnly).describedAs("phone number, as long as the model takes").explainedBy("mms.help.phone"),
        F::textIn(SetupText::Email, "email", "mms.email", &MmsForm::email, kMmsEmailLimit).explainedBy("mms.help.email"),
        F::textIn(SetupText::Recipient2, "recipient2", "mms.phone_or_email", &MmsForm::recipient2, recipientLimit).describedAs(kRecipient).explainedBy("mms.help.phone_or_email"),
        F::textIn(SetupText::Recipient3, "recipient3", "mms.phone_or_email", &MmsForm::recipient3, recipientLimit).describedAs(kRecipient).explainedBy("mms.help.phone_or_email"),
        F::list("phone-type", nullptr, &MmsForm::phoneType, S::TextTable, "mms.phone_type_list").offeredWhen(hasPhoneType).namedBy("mms.phone_type").explainedBy("mms.help.phone_type"),
        F::numeric("pictures-per-day", "mms.pictures_per_day", &MmsForm::picturesPerDay, kPicturesPerDayRange).explainedBy("mms.help.pictures_per_day"),
        F::list("remote-hour", "mms.remote_control", &MmsForm::remoteHour, S::HourList, "mms.off").explainedBy("mms.help.remote_hour"),
    };
    // clang-format on
}
} // namespace

// Built at the first call and kept until the program ends, so callers may hold on to the reference
// and to the rows in it.
const QList<MmsField>& mmsFields() {
    static const QList<MmsField> fields = buildFields();
    return fields;
}

QStringList mmsFieldOptions(const MmsField& field, const MmsLayout& layout, int language,
                            int country) {
    // The status row is read as an ordinary text table, with the table's key taken from the
    // layout: "mms.status_list3" where the dialog has three entries. The row's own options are not
    // looked at.
    if (field.source == OptionSource::StatusList)
        return listOptions(OptionSource::TextTable, layout.statusList, language, country);
    return listOptions(field.source, field.options, language, country);
}

const char* mmsFieldLabel(const MmsField& field, const MmsLayout& layout) {
    // The row is recognised by the form member it fills, not by its key, so renaming a key does
    // not disturb this. The two further recipients need no case here, as their rows already carry
    // this label.
    if (layout.phoneOrEmail && (field.text == &MmsForm::phone || field.text == &MmsForm::email))
        return "mms.phone_or_email";
    return field.label;
}

const char* mmsFieldHelp(const MmsField& field, const MmsLayout& layout) {
    // Has the same condition as mmsFieldLabel; change both together, or a field's label and its
    // help would describe different input.
    if (layout.phoneOrEmail && (field.text == &MmsForm::phone || field.text == &MmsForm::email))
        return "mms.help.recipient";
    return field.help;
}
