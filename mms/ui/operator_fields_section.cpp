// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/operator_fields_section.h"

#include "common/ui/colours.h"
#include "common/ui/controls.h"
#include "common/ui/password_field.h"
#include "mms/ui/mms_control_ids.h"
#include "records/control_record.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const int kFields[] = {MmsControl::Url,  MmsControl::Apn,     MmsControl::Gateway,
                       MmsControl::Port, MmsControl::Account, MmsControl::Password};
} // namespace

OperatorFieldsSection::OperatorFieldsSection(QWidget* parent, const Context& context)
    : MmsSection(parent, context) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    addText(grid, 0, MmsControl::UrlLabel, MmsControl::Url, "url");
    // The APN field has no label: the APN-type list stands in its place.
    QComboBox* apnType = addList(grid, 1, -1, 0, MmsControl::ApnType, "apn-type");
    QLineEdit* apn = makeTextEdit(this, MmsControl::Apn);
    bindText(apn, "apn");
    grid->addWidget(apn, 1, 1, 1, 2);
    addText(grid, 2, MmsControl::GatewayLabel, MmsControl::Gateway, "gateway");
    addText(grid, 3, MmsControl::PortLabel, MmsControl::Port, "port");
    addText(grid, 4, MmsControl::AccountLabel, MmsControl::Account, "account");
    QLabel* passwordLabel = makeLabel(this, MmsControl::PasswordLabel);
    m_password = new PasswordField(this, MmsControl::Password, MmsControl::ShowPassword);
    passwordLabel->setBuddy(m_password->field());
    bindText(m_password->field(), "password");
    grid->addWidget(passwordLabel, 5, 0);
    grid->addWidget(m_password, 5, 1, 1, 2);

    connect(apnType, &QComboBox::activated, this, [this](int index) {
        form().apnType = index;
        takeValues();
    });
    for (int id : kFields)
        connect(control<QLineEdit>(id), &QLineEdit::textEdited, this, [this] { takeValues(); });
}

void OperatorFieldsSection::fillTexts() {
    labelField(MmsControl::UrlLabel, "url");
    labelField(MmsControl::GatewayLabel, "gateway");
    labelField(MmsControl::PortLabel, "port");
    labelField(MmsControl::AccountLabel, "account");
    labelField(MmsControl::PasswordLabel, "password");
    control<QComboBox>(MmsControl::ApnType)->setAccessibleName(uiText(this, "mms.apn_type"));
    control<QLineEdit>(MmsControl::Apn)->setAccessibleName(QStringLiteral("APN"));
    m_password->setToggleTexts(uiText(this, "mms.show_password"),
                               uiText(this, "mms.show_password_name"));
    showApnTypes();
}

void OperatorFieldsSection::setLocked(bool locked) {
    for (int id : kFields)
        setFieldLocked(control<QLineEdit>(id), locked);
}

void OperatorFieldsSection::showSelections() {
    showApnTypes();
}

void OperatorFieldsSection::showApnTypes() {
    QStringList entries =
        mmsFieldOptions(mmsField("apn-type"), layout(), interfaceLanguage(this), 0);
    if (form().mode != kManualMode) {
        entries = entries.mid(0, 1);
        form().apnType = 0;
    }
    setComboItems(control<QComboBox>(MmsControl::ApnType), entries, form().apnType);
}
