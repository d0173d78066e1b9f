// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/ui/mms_section.h"

class PhoneNumberValidator;

// Who receives the pictures: Phone No with its phone type, Email, and a second and third
// phone number or e-mail address. Each further recipient opens once the one before it is long
// enough to be an address, and closes (emptied) when it is shortened again.
class RecipientsSection : public MmsSection {
    Q_OBJECT
  public:
    // `codePage`: the OEM code page the camera will store the texts in.
    RecipientsSection(QWidget* parent, const Context& context, const QByteArray& codePage);
    void fillTexts() override;
    void showSelections() override;

    void setEmailLocked(bool locked);
    // Locks the second and third recipient fields; their texts stay.
    void lockFurtherRecipients();
    // Locks each further recipient field unless the form's values before it open it, as typing
    // them would have; `emailCounts`: the e-mail field takes part (it is not locked).
    void showFurtherRecipientLocks(bool emailCounts);

  private:
    void onPhoneEdited();
    void onEmailEdited();
    void onSecondEdited();
    void onPhoneTypeChosen(int index);
    // Phone No's limit for the phone type, and what the note of a refused key advises.
    void showPhoneLimit();
    void closeFurtherRecipients();
    void setLocked(int id, bool locked);

    QByteArray m_codePage;
    PhoneNumberValidator* m_phoneValidator = nullptr; // none where the field takes an address
};
