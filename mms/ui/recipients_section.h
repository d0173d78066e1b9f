#pragma once

#include "mms/ui/mms_section.h"

// Who receives the pictures: Phone No with its phone type, Email, and a second and third
// phone number or e-mail address. Each further recipient opens once the one before it is long
// enough to be an address, and closes (emptied) when it is shortened again.
class RecipientsSection : public MmsSection {
    Q_OBJECT
  public:
    RecipientsSection(QWidget* parent, const Context& context);
    void fillTexts() override;

    // Phone No within the model's limit for the phone type; else its message, the focus in the
    // field and false.
    bool checkPhoneLength();

    void setEmailLocked(bool locked);
    // Locks the second and third recipient fields; their texts stay.
    void lockFurtherRecipients();

  private:
    void onPhoneEdited();
    void onEmailEdited();
    void onSecondEdited();
    void onPhoneTypeChosen(int index);
    void closeFurtherRecipients();
    void setLocked(int id, bool locked);
};
