// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/ui/mms_section.h"

class PasswordField;

// The six network values the camera sends through: URL, APN (with the APN or CSD choice beside
// it), gateway, port, account and password. Auto mode takes them from the operator directory at
// Generate, so the fields are locked there and in the phone-only form.
class OperatorFieldsSection : public MmsSection {
    Q_OBJECT
  public:
    OperatorFieldsSection(QWidget* parent, const Context& context);
    void fillTexts() override;

    void showSelections() override;

    void setLocked(bool locked);
    // The APN-type list of the form's mode, the form's type chosen: CSD only where the values
    // are typed.
    void showApnTypes();

  private:
    PasswordField* m_password;
};
