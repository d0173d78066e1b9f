/*
 * Defines the keys that set the values of the MMS dialog, and the checks that need several of
 * those values at once. Each key's setter works on one shared MmsDraft: it stores its value in the
 * form, or returns a message and leaves the form as it was. The country and operator keys just
 * keep their text in draft.network. finishMmsDraft must therefore run after all the setters, when
 * mode, phone type and recipients have their final values, so the keys may be given in any order.
 */
#include "cli/mms_keys.h"

#include "cli/english_texts.h"
#include "cli/key_builders.h"
#include "cli/remote_hour_list.h"
#include "mms/mms_rules.h"
#include "mms/operator_directory.h"

namespace {
using Draft = MmsDraft;
using Key = SettingKey<Draft>;

// Positions in the option lists of mode and apn-type, which is what the form stores. They must
// follow the order of those lists: CSD is the second entry of {APN, CSD}, hence 1.
constexpr int kManualMode = 1;
constexpr int kCsd = 1;

QList<Key> buildKeys() {
    const auto recipientKey = [](const QString& name, QString MmsForm::*field) -> Key {
        // Built by hand rather than with textKey, because textKey takes its limit when the key
        // list is built, while this limit depends on the draft's dialog kind and model.
        return {name, QStringLiteral("phone number or e-mail address"), alwaysOffered<Draft>,
                [name, field](Draft& draft, const QString& value) -> std::optional<QString> {
                    const int limit = recipientLengthLimit(draft.kind, draft.model);
                    // A text of exactly the limit is accepted. A longer one is refused before the
                    // assignment, so the form keeps its earlier value.
                    if (value.size() > limit)
                        return tooLongMessage(name, value, limit);
                    draft.form.*field = value;
                    return std::nullopt;
                }};
    };
    // The status list is worked out from the draft each time a value is set, since it differs by
    // model; the fixedChoiceKey lists are the same for every draft. apn-type takes CSD here in
    // either mode, and resolveNetwork refuses it later if the mode is not manual. phone-type is
    // offered just where takesPhoneOrEmail is false.
    return {
        choiceKey<Draft>(
            QStringLiteral("status"), QStringLiteral("off|vga|qvga|sms as the model's list offers"),
            [](const Draft& d) { return mmsStatusEntries(d.kind, d.model); }, &MmsForm::status),
        fixedChoiceKey<Draft>(QStringLiteral("mode"), QStringLiteral("auto|manual"),
                              englishOptions("mms.mode_list"), &MmsForm::mode),
        laterLookupKey<Draft>(QStringLiteral("country"),
                              QStringLiteral("English name or index 0..43"),
                              [](Draft& d) -> QString& { return d.network.countryText; }),
        laterLookupKey<Draft>(QStringLiteral("operator"), QStringLiteral("name or index"),
                              [](Draft& d) -> QString& { return d.network.operatorText; }),
        fixedChoiceKey<Draft>(QStringLiteral("apn-type"),
                              QStringLiteral("APN|CSD (CSD in manual mode only)"),
                              {QStringLiteral("APN"), QStringLiteral("CSD")}, &MmsForm::apnType),
        textKey<Draft>(QStringLiteral("url"), &MmsForm::url, kMmsUrlLimit),
        textKey<Draft>(QStringLiteral("apn"), &MmsForm::apn, kMmsApnLimit),
        textKey<Draft>(QStringLiteral("gateway"), &MmsForm::gateway, kMmsGatewayLimit),
        textKey<Draft>(QStringLiteral("port"), &MmsForm::port, kMmsPortLimit),
        textKey<Draft>(QStringLiteral("account"), &MmsForm::account, kMmsAccountLimit),
        textKey<Draft>(QStringLiteral("password"), &MmsForm::password, kMmsPasswordLimit),
        // Its limit depends on the phone type, which may come later; finishMmsDraft checks it.
        {QStringLiteral("phone"), QStringLiteral("phone number, as long as the model takes"),
         alwaysOffered<Draft>,
         [](Draft& draft, const QString& value) -> std::optional<QString> {
             draft.form.phone1 = value;
             return std::nullopt;
         }},
        textKey<Draft>(QStringLiteral("email"), &MmsForm::email, kMmsEmailLimit),
        recipientKey(QStringLiteral("recipient2"), &MmsForm::phone2),
        recipientKey(QStringLiteral("recipient3"), &MmsForm::phone3),
        fixedChoiceKey<Draft>(QStringLiteral("phone-type"),
                              QStringLiteral("domestic|international"),
                              englishOptions("mms.phone_type_list"), &MmsForm::international,
                              [](const Draft& d) { return !takesPhoneOrEmail(d.kind, d.model); }),
        numberKey<Draft>(QStringLiteral("pictures-per-day"), kPicturesPerDayRange,
                         &MmsForm::picturesPerDay),
        fixedChoiceKey<Draft>(QStringLiteral("remote-hour"), QStringLiteral("0..24|off"),
                              remoteHourOptions("mms.off"), &MmsForm::remoteHour),
    };
}

// Settles how the network values are obtained, by mode. Manual mode takes them from their own
// keys, so the directory choice goes to refuseDirectoryChoice. Otherwise the country and operator
// texts are resolved against the directory, together with the six fields that an operator entry
// covers.
std::optional<QString> resolveNetwork(Draft& draft) {
    MmsForm& form = draft.form;
    // Returns before the CSD test below, so mode 1 with apn-type 1 gets past it, while mode 0 with
    // apn-type 1 is refused.
    if (form.mode == kManualMode)
        return refuseDirectoryChoice(draft.network,
                                     QStringLiteral("url, apn, gateway, port, account, password"));
    if (form.apnType == kCsd)
        return QStringLiteral("apn-type: CSD is offered in manual mode only (mode=manual)");
    // The lookup uses the English lists whatever language the file is written for, which matches
    // the hint of the country key. The operator list is fetched through a function because it
    // depends on the country found first.
    return resolveDirectoryChoice(
        draft.network, mmsCountryList(kLanguageEnglish),
        [](int country) { return mmsOperatorList(kLanguageEnglish, country); }, form.country,
        form.op,
        {{QStringLiteral("url"), form.url},
         {QStringLiteral("apn"), form.apn},
         {QStringLiteral("gateway"), form.gateway},
         {QStringLiteral("port"), form.port},
         {QStringLiteral("account"), form.account},
         {QStringLiteral("password"), form.password}});
}

// Checks the length that the phone setter could not, as the limit changes with phone-type. A limit
// of 0 or less means that no length is enforced here.
std::optional<QString> checkPhoneLength(const Draft& draft) {
    const MmsForm& form = draft.form;
    const int limit = phoneLengthLimit(draft.kind, draft.model, form.international != 0);
    if (limit > 0 && form.phone1.size() > limit)
        return tooLongMessage(QStringLiteral("phone"), form.phone1, limit) +
               QStringLiteral(" with phone-type %1")
                   .arg(englishOptions("mms.phone_type_list").value(form.international).toLower());
    return std::nullopt;
}

// The dialog unlocks the second recipient once Phone No, or an e-mail address, is long enough,
// and the third once the second is.
std::optional<QString> checkRecipientsOpen(const Draft& draft) {
    const MmsForm& form = draft.form;
    const bool secondOpen = secondRecipientOpen(draft.kind, draft.model, form.phone1, form.email);
    // An empty recipient passes whether or not its field is open; just a filled one needs the
    // field before it to be long enough.
    if (!form.phone2.isEmpty() && !secondOpen)
        return QStringLiteral("recipient2: the dialog takes it only once phone has %1 or more "
                              "characters, or email %1 or more with \"@\"")
            .arg(kOpensNextRecipient);
    // By now recipient2 is either empty or was let through by the test above, so looking at it
    // alone is enough for the third.
    if (!form.phone3.isEmpty() && !thirdRecipientOpen(form.phone2))
        return QStringLiteral("recipient3: the dialog takes it only once recipient2 has %1 or "
                              "more characters")
            .arg(kOpensNextRecipient);
    return std::nullopt;
}
} // namespace

// The list is built on the first call and kept until the program ends, so callers may hold on to
// the reference.
const QList<SettingKey<MmsDraft>>& mmsKeys() {
    static const QList<Key> keys = buildKeys();
    return keys;
}

// The first failure ends the checks, so the user sees one message at a time: network, then phone
// length, then recipients.
std::optional<QString> finishMmsDraft(MmsDraft& draft) {
    if (auto error = resolveNetwork(draft))
        return error;
    if (auto error = checkPhoneLength(draft))
        return error;
    return checkRecipientsOpen(draft);
}
