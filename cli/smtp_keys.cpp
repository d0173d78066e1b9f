/*
 * Defines which keys the e-mail dialog accepts and how each value gets into an SmtpDraft, and
 * completes the draft afterwards. Most keys write straight to a form field, but country and
 * operator are only stored as text at first. finishSmtpDraft resolves or refuses those two, so it
 * has to run after the last setting has been applied.
 */
#include "cli/smtp_keys.h"

#include "cli/english_texts.h"
#include "cli/key_builders.h"
#include "cli/remote_hour_list.h"
#include "mms/mms_rules.h"
#include "mms/operator_directory.h"

namespace {
using Draft = SmtpDraft;
using Key = SettingKey<Draft>;

// The index of "manual" in the "auto|manual" choice of the mode key, so the two must keep the same
// order.
constexpr int kManualMode = 1;

QList<Key> buildKeys() {
    // Addresses need their own builder because their limit depends on the dialog kind of the
    // draft, which is known only when a value is applied; textKey takes a fixed limit. The inner
    // function copies the name and the field pointer, since it outlives this call.
    const auto addressKey = [](const QString& name, QString SmtpForm::*field) -> Key {
        return {name, QStringLiteral("e-mail address"), alwaysOffered<Draft>,
                [name, field](Draft& draft, const QString& value) -> std::optional<QString> {
                    const int limit = smtpAddressLimit(draft.kind);
                    // An address of exactly the limit is accepted. A longer one is refused and not
                    // cut, and the field keeps its earlier value.
                    if (value.size() > limit)
                        return tooLongMessage(name, value, limit);
                    draft.form.*field = value;
                    return std::nullopt;
                }};
    };
    // The status key carries a condition that holds only for the Full dialog kind. Country and
    // operator are kept as text because the list of operators depends on the country, and the two
    // keys, like mode, may be given in any order.
    return {
        fixedChoiceKey<Draft>(QStringLiteral("mode"), QStringLiteral("auto|manual"),
                              englishOptions("smtp.mode_list"), &SmtpForm::mode),
        fixedChoiceKey<Draft>(QStringLiteral("status"), QStringLiteral("off|vga|sms"),
                              englishOptions("smtp.status_list"), &SmtpForm::smtpStatus,
                              [](const Draft& d) { return d.kind == SmtpDialogKind::Full; }),
        numberKey<Draft>(QStringLiteral("pictures-per-day"), kPicturesPerDayRange,
                         &SmtpForm::picturesPerDay),
        laterLookupKey<Draft>(QStringLiteral("country"),
                              QStringLiteral("English name or index 0..42"),
                              [](Draft& d) -> QString& { return d.network.countryText; }),
        laterLookupKey<Draft>(QStringLiteral("operator"), QStringLiteral("name or index"),
                              [](Draft& d) -> QString& { return d.network.operatorText; }),
        fixedChoiceKey<Draft>(QStringLiteral("remote-hour"), QStringLiteral("0..24|off"),
                              remoteHourOptions("smtp.off"), &SmtpForm::remoteHour),
        textKey<Draft>(QStringLiteral("apn"), &SmtpForm::apn, kGprsFieldLimit),
        textKey<Draft>(QStringLiteral("account"), &SmtpForm::account, kGprsFieldLimit),
        textKey<Draft>(QStringLiteral("gprs-password"), &SmtpForm::gprsPassword, kGprsFieldLimit),
        textKey<Draft>(QStringLiteral("server"), &SmtpForm::smtpServer, kSmtpServerLimit),
        textKey<Draft>(QStringLiteral("port"), &SmtpForm::smtpPort, kSmtpPortLimit),
        addressKey(QStringLiteral("sender"), &SmtpForm::senderEmail),
        textKey<Draft>(QStringLiteral("sender-password"), &SmtpForm::senderPassword,
                       kGprsFieldLimit),
        addressKey(QStringLiteral("recipient"), &SmtpForm::recipientEmail),
        textKey<Draft>(QStringLiteral("phone"), &SmtpForm::phoneNumber, kSmtpPhoneLimit),
    };
}
} // namespace

// The table is built on the first call and kept until the program ends, so callers may hold on to
// the reference.
const QList<SettingKey<SmtpDraft>>& smtpKeys() {
    static const QList<Key> keys = buildKeys();
    return keys;
}

// Settles what depends on several keys at once. Doing it while single keys are applied would make
// the result depend on their order.
std::optional<QString> finishSmtpDraft(SmtpDraft& draft) {
    SmtpForm& form = draft.form;
    // In manual mode the access data is typed in, so the stored country and operator go to the
    // refusing check, along with the names of the keys to use instead.
    if (form.mode == kManualMode)
        return refuseDirectoryChoice(draft.network, QStringLiteral("apn, account, gprs-password"));
    // In every other mode the texts are looked up in the English lists, with the operators fetched
    // for a given country, and form.country and form.op are passed to take the result. The three
    // typed access fields go along under their key names.
    return resolveDirectoryChoice(
        draft.network, gprsCountryList(kLanguageEnglish),
        [](int country) { return gprsOperatorList(kLanguageEnglish, country); }, form.country,
        form.op,
        {{QStringLiteral("apn"), form.apn},
         {QStringLiteral("account"), form.account},
         {QStringLiteral("gprs-password"), form.gprsPassword}});
}
