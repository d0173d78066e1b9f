// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_fields.h"

#include "records/record_rules.h"

namespace {
using F = SmtpField;
using S = OptionSource;
// Marks the texts that clearDirectoryTexts empties, here the APN, the account and the GPRS
// password.
constexpr unsigned kDirectory = FieldFlag::FromDirectory;
constexpr auto kAddress = "e-mail address";

// The limit depends on the layout, so the row holds this function instead of a number. The form is
// not needed, but textLimit is asked with both.
int addressLimit(const SmtpLayout& layout, const SmtpForm&) {
    return layout.addressLimit;
}

bool hasStatus(const SmtpLayout& layout) {
    return layout.hasStatus;
}

// The remote-control phone is dialled by the camera in every window.
bool everyLayout(const SmtpLayout&) {
    return true;
}

QList<SmtpField> buildFields() {
    // clang-format off
    return {
        F::list("mode", "smtp.mode", &SmtpForm::mode, S::TextTable, "smtp.mode_list").explainedBy("smtp.help.mode"),
        F::list("status", "smtp.status", &SmtpForm::smtpStatus, S::TextTable, "smtp.status_list").offeredWhen(hasStatus).explainedBy("smtp.help.status"),
        F::numeric("pictures-per-day", "smtp.pictures_per_day", &SmtpForm::picturesPerDay, kPicturesPerDayRange).explainedBy("smtp.help.pictures_per_day"),
        F::list("country", "smtp.country", &SmtpForm::country, S::GprsCountries).describedAs("English name or index 0..42").explainedBy("smtp.help.country"),
        F::list("operator", "smtp.operator", &SmtpForm::operatorIndex, S::GprsOperators).describedAs("name or index").explainedBy("smtp.help.operator"),
        F::list("remote-hour", "smtp.remote_control", &SmtpForm::remoteHour, S::HourList, "smtp.off").explainedBy("smtp.help.remote_hour"),
        F::textIn(SmtpText::Apn, "apn", "smtp.apn", &SmtpForm::apn, kGprsFieldLimit).withFlags(kDirectory).explainedBy("smtp.help.apn"),
        F::textIn(SmtpText::Account, "account", "smtp.account", &SmtpForm::account, kGprsFieldLimit).withFlags(kDirectory).explainedBy("smtp.help.account"),
        F::textIn(SmtpText::GprsPassword, "gprs-password", "smtp.password", &SmtpForm::gprsPassword, kGprsFieldLimit).withFlags(kDirectory | FieldFlag::Secret).explainedBy("smtp.help.gprs_password"),
        F::textIn(SmtpText::Server, "server", "smtp.server", &SmtpForm::smtpServer, kSmtpServerLimit).explainedBy("smtp.help.server"),
        F::textIn(SmtpText::Port, "port", "smtp.port", &SmtpForm::smtpPort, kSmtpPortLimit).explainedBy("smtp.help.port"),
        F::textIn(SmtpText::Sender, "sender", "smtp.sender_email", &SmtpForm::senderEmail, addressLimit).describedAs(kAddress).explainedBy("smtp.help.sender"),
        F::textIn(SmtpText::SenderPassword, "sender-password", "smtp.sender_password", &SmtpForm::senderPassword, kGprsFieldLimit).withFlags(FieldFlag::Secret).explainedBy("smtp.help.sender_password"),
        F::textIn(SmtpText::Recipient, "recipient", "smtp.email01", &SmtpForm::recipientEmail, addressLimit).describedAs(kAddress).explainedBy("smtp.help.recipient"),
        F::textIn(SmtpText::Phone, "phone", "smtp.phone", &SmtpForm::phoneNumber, kSmtpPhoneLimit).phoneNumberWhen(everyLayout).explainedBy("smtp.help.phone"),
    };
    // clang-format on
}
} // namespace

// The table is built on the first call and then lives until the program ends. Callers may
// therefore keep pointers into it, as formFieldsOf does with the list and textTooLong with a row.
const QList<SmtpField>& smtpFields() {
    static const QList<SmtpField> fields = buildFields();
    return fields;
}

// `country` matters for the operator row, whose entries are those of one country; pass the form's
// current country, or the names will not fit the stored operator index.
QStringList smtpFieldOptions(const SmtpField& field, int language, int country) {
    return listOptions(field.source, field.options, language, country);
}
