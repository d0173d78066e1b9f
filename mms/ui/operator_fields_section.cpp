// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/operator_fields_section.h"

#include "gui/colours.h"
#include "gui/controls.h"
#include "gui/password_field.h"
#include "mms/ui/mms_control_ids.h"
#include "records/control_record.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// Builds the input fields for the network values and keeps them in step with the form. The
// constructor creates the controls, which fillTexts and setLocked later find again by id, and what
// the user types or picks reaches the form through takeValues. The APN-type list depends on the
// form's mode, so showApnTypes has to run again after the mode changes. The ids here are the text
// fields that are locked and watched together.
const int kFields[] = {MmsControl::Url,  MmsControl::Apn,     MmsControl::Gateway,
                       MmsControl::Port, MmsControl::Account, MmsControl::Password};

// The rows with a label of their own, in reading order: the URL above the APN row, the others
// below it, the password last.
struct LabelledRow {
    int label;
    int edit;
    const char* key;
};
const LabelledRow kUrl{MmsControl::UrlLabel, MmsControl::Url, "url"};
const LabelledRow kBelowApn[] = {{MmsControl::GatewayLabel, MmsControl::Gateway, "gateway"},
                                 {MmsControl::PortLabel, MmsControl::Port, "port"},
                                 {MmsControl::AccountLabel, MmsControl::Account, "account"}};
const LabelledRow kPassword{MmsControl::PasswordLabel, MmsControl::Password, "password"};
} // namespace

OperatorFieldsSection::OperatorFieldsSection(QWidget* parent, const Context& context)
    : MmsSection(parent, context) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    addText(grid, 0, kUrl.label, kUrl.edit, field(kUrl.key));
    // The APN field has no label: the APN-type list stands in its place.
    QComboBox* apnType = addList(grid, 1, -1, 0, MmsControl::ApnType, field("apn-type"));
    QLineEdit* apn = makeFieldText(this, MmsControl::Apn, field("apn"), exchange());
    grid->addWidget(apn, 1, 1, 1, 2);
    // rowCount() is 2 once the URL and APN rows are in, so gateway, port and account take rows 2,
    // 3 and 4.
    for (const LabelledRow& row : kBelowApn)
        addText(grid, grid->rowCount(), row.label, row.edit, field(row.key));
    QLabel* passwordLabel = makeLabel(this, kPassword.label);
    m_password = makeFieldPassword(this, kPassword.edit, MmsControl::ShowPassword,
                                   field(kPassword.key), exchange());
    passwordLabel->setBuddy(m_password->field());
    // Read once, because adding the label makes the count grow: a second call would put the field
    // one row lower.
    const int passwordRow = grid->rowCount();
    grid->addWidget(passwordLabel, passwordRow, 0);
    grid->addWidget(m_password, passwordRow, 1, 1, 2);

    // activated comes only from the user's own choice, so refilling the list in showApnTypes does
    // not lead back here.
    connect(apnType, &QComboBox::activated, this, [this](int index) {
        form().apnType = index;
        takeValues();
    });
    for (int id : kFields)
        connect(control<QLineEdit>(id), &QLineEdit::textEdited, this, [this] { takeValues(); });
}

void OperatorFieldsSection::fillTexts() {
    for (const LabelledRow& row : {kUrl, kBelowApn[0], kBelowApn[1], kBelowApn[2], kPassword})
        labelField(control<QLabel>(row.label), field(row.key));
    nameField(control<QComboBox>(MmsControl::ApnType), field("apn-type"));
    control<QLineEdit>(MmsControl::Apn)->setAccessibleName(QStringLiteral("APN"));
    m_password->setToggleTexts(uiText(this, "mms.show_password"),
                               uiText(this, "mms.show_password_name"));
    showApnTypes();
}

// The APN-type list is not in kFields and so is not locked here; outside Manual mode showApnTypes
// narrows it instead.
void OperatorFieldsSection::setLocked(bool locked) {
    for (int id : kFields)
        setFieldLocked(control<QLineEdit>(id), locked);
}

void OperatorFieldsSection::showSelections() {
    showApnTypes();
}

void OperatorFieldsSection::showApnTypes() {
    QStringList entries = field("apn-type").options();
    // Outside Manual mode only the first entry is left, and the form's type is reset to match: a
    // type 1 chosen in Manual mode becomes 0 here and is still 0 on returning to Manual.
    if (form().mode != kManualMode) {
        entries = entries.mid(0, 1);
        form().apnType = 0;
    }
    setComboItems(control<QComboBox>(MmsControl::ApnType), entries, form().apnType);
}
