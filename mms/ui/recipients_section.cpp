// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/recipients_section.h"

#include "common/oem_text.h"
#include "gui/colours.h"
#include "gui/controls.h"
#include "gui/phone_number_validator.h"
#include "mms/mms_rules.h"
#include "mms/ui/mms_control_ids.h"
#include "mms/ui/mms_messages.h"
#include "records/record_file.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const int kRecipientLabels[] = {MmsControl::PhoneLabel, MmsControl::EmailLabel,
                                MmsControl::SecondLabel, MmsControl::ThirdLabel};
const char* const kRecipientKeys[] = {"phone", "email", "recipient2", "recipient3"};
constexpr int kInternationalPhoneType = 1; // its position in the phone-type list

// Whether the e-mail text, as the camera will store it, holds an "@".
bool holdsAt(const QString& text, const QByteArray& codePage) {
    char buffer[kRecordSize] = {};
    wideToOem(text, codePage, buffer, kRecordSize);
    return QByteArray(buffer).contains('@');
}
} // namespace

RecipientsSection::RecipientsSection(QWidget* parent, const Context& context,
                                     const QByteArray& codePage)
    : MmsSection(parent, context), m_codePage(codePage) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    QLabel* phoneLabel = makeLabel(this, MmsControl::PhoneLabel);
    // Phone No's limit follows the phone type, and the phone row's check names it when the
    // number is left too long. A field that takes an e-mail address as well keeps what is typed
    // as it is.
    QLineEdit* phone = makeFieldText(this, MmsControl::Phone, field("phone"), exchange());
    phoneLabel->setBuddy(phone);
    m_phoneValidator = phone->findChild<PhoneNumberValidator*>();
    grid->addWidget(phoneLabel, 0, 0);
    if (layout().phoneOrEmail) {
        // The field takes an e-mail address as well, so it is as wide as the Email field; the
        // phone type does not apply.
        grid->addWidget(phone, 0, 1, 1, 2);
    } else {
        grid->addWidget(phone, 0, 1);
        QComboBox* phoneType = addList(grid, 0, 1, 0, MmsControl::PhoneType, field("phone-type"));
        connect(phoneType, &QComboBox::activated, this, &RecipientsSection::onPhoneTypeChosen);
    }
    addText(grid, 1, MmsControl::EmailLabel, MmsControl::Email, field("email"));
    addText(grid, 2, MmsControl::SecondLabel, MmsControl::Second, field("recipient2"));
    addText(grid, 3, MmsControl::ThirdLabel, MmsControl::Third, field("recipient3"));

    connect(phone, &QLineEdit::textEdited, this, &RecipientsSection::onPhoneEdited);
    connect(control<QLineEdit>(MmsControl::Email), &QLineEdit::textEdited, this,
            &RecipientsSection::onEmailEdited);
    connect(control<QLineEdit>(MmsControl::Second), &QLineEdit::textEdited, this,
            &RecipientsSection::onSecondEdited);
    connect(control<QLineEdit>(MmsControl::Third), &QLineEdit::textEdited, this,
            [this] { takeValues(); });
}

void RecipientsSection::fillTexts() {
    QStringList names;
    for (size_t index = 0; index < std::size(kRecipientLabels); ++index) {
        labelField(control<QLabel>(kRecipientLabels[index]), field(kRecipientKeys[index]));
        names << control<QLabel>(kRecipientLabels[index])->text();
    }
    // Fields that share a label text ("Phone or Email") are told apart for screen readers by
    // their place among them.
    for (size_t index = 0; index < std::size(kRecipientLabels); ++index) {
        const QString& name = names.at(index);
        if (names.count(name) < 2)
            continue;
        const auto place = names.mid(0, static_cast<qsizetype>(index) + 1).count(name);
        control<QLabel>(kRecipientLabels[index])
            ->buddy()
            ->setAccessibleName(QStringLiteral("%1 %2").arg(name).arg(place));
    }
    if (!layout().phoneOrEmail)
        nameField(control<QComboBox>(MmsControl::PhoneType), field("phone-type"));
    showSelections();
}

void RecipientsSection::showSelections() {
    if (layout().phoneOrEmail)
        return;
    fillFieldList(control<QComboBox>(MmsControl::PhoneType), field("phone-type"));
    showPhoneLimit();
}

void RecipientsSection::showPhoneLimit() {
    const bool international = form().phoneType != kDomesticPhone;
    // A Domestic number that fills the field may be an international one: the note by the
    // field names the phone type that takes it.
    QList<Message> advice;
    if (!international)
        advice << Message("mms.longer_number_advice",
                          field("phone-type").options().value(kInternationalPhoneType));
    m_phoneValidator->setLimit(phoneLengthLimit(layout(), international), advice);
}

void RecipientsSection::setEmailLocked(bool locked) {
    setLocked(MmsControl::Email, locked);
}

void RecipientsSection::lockFurtherRecipients() {
    setLocked(MmsControl::Second, true);
    setLocked(MmsControl::Third, true);
}

void RecipientsSection::showFurtherRecipientLocks(bool emailCounts) {
    const bool secondOpen =
        secondRecipientOpen(layout(), form().phone, emailCounts ? form().email : QString());
    setLocked(MmsControl::Second, !secondOpen);
    setLocked(MmsControl::Third, !(secondOpen && thirdRecipientOpen(form().recipient2)));
}

void RecipientsSection::setLocked(int id, bool locked) {
    setFieldLocked(control<QLineEdit>(id), locked);
}

void RecipientsSection::closeFurtherRecipients() {
    form().recipient2.clear();
    form().recipient3.clear();
    lockFurtherRecipients();
}

void RecipientsSection::onPhoneEdited() {
    takeValues();
    if (form().phone.size() < kOpensNextRecipient)
        closeFurtherRecipients();
    else
        setLocked(MmsControl::Second, false);
    showValues();
}

void RecipientsSection::onEmailEdited() {
    takeValues();
    if (form().email.size() < kOpensNextRecipient) {
        closeFurtherRecipients();
        showValues();
    } else if (layout().phoneOrEmail || holdsAt(form().email, m_codePage)) {
        setLocked(MmsControl::Second, false);
        showValues();
    }
}

void RecipientsSection::onSecondEdited() {
    takeValues();
    if (thirdRecipientOpen(form().recipient2)) {
        setLocked(MmsControl::Third, false);
    } else {
        form().recipient3.clear();
        setLocked(MmsControl::Third, true);
    }
    showValues();
}

void RecipientsSection::onPhoneTypeChosen(int index) {
    form().phoneType = index;
    // A number typed under a longer limit stays as it is: Generate says it is too long.
    showPhoneLimit();
    if (index == kInternationalPhoneType)
        tell(internationalPhoneNotice());
}
