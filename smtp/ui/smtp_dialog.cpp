// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/ui/smtp_dialog.h"

#include "common/session.h"
#include "gui/button_row.h"
#include "gui/controls.h"
#include "gui/folder_section.h"
#include "gui/generate_refusal.h"
#include "records/control_record.h"
#include "smtp/smtp_file.h"
#include "smtp/smtp_loading.h"
#include "smtp/smtp_profile.h"
#include "smtp/ui/smtp_bindings.h"
#include "smtp/ui/smtp_control_ids.h"
#include "smtp/ui/text_group_section.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// Builds the e-mail dialog from sections that share one form, and reacts to its mode, Generate and
// Load. Each section reaches the form through a field binding, readControls takes the controls'
// values into it and fillControls shows them again. The layout chosen from the model decides the
// control IDs, the exchange order and the header that is written. Auto mode locks the GPRS group,
// Manual mode opens it, and a mode change clears the network and mail values.
SmtpDialog::SmtpDialog(const Services& services, int model, QWidget* parent)
    : FormDialog(services, model, smtpLayoutForModel(model), parent) {
    const SmtpVariantIds ids = smtpVariantIds(m_layout.kind);
    // Gives the sections a way to have the whole dialog read and to show a message without knowing
    // its class.
    const FormSection::Context context{exchange(), [this] { return readControls(); },
                                       [this](const Message& message) { showMessage(message); }};
    // Each binding refers to m_form itself and not to a copy, so sections bound to the same key,
    // as the mode and network sections are with "mode", see the same value.
    const auto field = [this, language = services.session->language](const char* key) {
        return smtpBinding(key, m_layout, m_form, language);
    };
    using namespace SmtpControl;
    using Row = TextGroupSection::Row;
    // Built in reading order, which is also the Tab order.
    auto* mode = new ModeSection(this, context, ids.mode, field("mode"), field("status"));
    auto* pictures =
        new PicturesSection(this, context, kSmtpPicturesIds, field("pictures-per-day"));
    // Kept as a member because onModeChosen switches it between the directory and the other
    // display.
    m_networkChoice = new NetworkChoiceSection(
        this, context, kSmtpNetworkIds, {field("mode"), field("country"), field("operator")});
    auto* remoteHour = new RemoteHourSection(this, context, ids.remoteHour, field("remote-hour"));
    // Also a member, since its lock follows the mode. The fourth value in the password row adds
    // its Show toggle.
    m_gprs = new TextGroupSection(
        this, context, ids.gprsGroup, "smtp.gprs_setting",
        {Row{ApnLabel, Apn, field("apn")}, Row{AccountLabel, Account, field("account")},
         Row{GprsPasswordLabel, GprsPassword, field("gprs-password"), ShowGprsPassword}});
    auto* sender = new TextGroupSection(
        this, context, SenderGroup, "smtp.sender",
        {Row{ServerLabel, Server, field("server")}, Row{PortLabel, Port, field("port")},
         Row{SenderLabel, Sender, field("sender")},
         Row{SenderPasswordLabel, SenderPassword, field("sender-password"), ShowSenderPassword}});
    auto* recipient = new TextGroupSection(this, context, RecipientGroup, "smtp.recipients",
                                           {Row{RecipientLabel, Recipient, field("recipient")}});
    auto* sms = new TextGroupSection(this, context, ids.smsGroup, "smtp.sms",
                                     {Row{ids.phoneLabel, ids.phone, field("phone")}});
    // The constructor and showForm walk this list, so a section left out would get neither its
    // texts nor its selections refreshed. The folder section stands outside it and has its texts
    // filled separately.
    m_sections = {mode, pictures, m_networkChoice, remoteHour, m_gprs, sender, recipient, sms};
    auto* folder =
        new FolderSection(this, {FolderButton, Folder}, m_form.folder, exchange(), services);
    auto* buttons = new ButtonRow(this, {{Generate, "common.generate"},
                                         {SmtpControl::Load, "loading.load"},
                                         {SmtpControl::Exit, "common.exit"}});
    addProfileButton(buttons, SmtpControl::Exit);
    // The first three rows each have a plain frame, as the remote-control row has; the text
    // fields stand in their titled groups.
    QList<QWidget*> fields{makeFrame(this, {mode}, SmtpControl::ModeFrame),
                           makeFrame(this, {pictures}, SmtpControl::PicturesFrame),
                           makeFrame(this, {m_networkChoice}, SmtpControl::NetworkFrame)};
    // These sections go into the layout directly, as they bring their own frame or titled group.
    for (FormSection* section : QList<FormSection*>{remoteHour, m_gprs, sender, recipient, sms})
        fields << section;
    arrange(fields << folder, buttons);

    // The order depends on the dialog kind and is set before the first exchange, which
    // fillControls starts.
    exchange().setOrder(smtpExchangeOrder(m_layout.kind));
    fillControls();
    for (FormSection* section : std::as_const(m_sections))
        section->fillTexts();
    folder->fillTexts();
    buttons->fillTexts();
    finishTexts();
    // A new form starts in Auto mode, where the GPRS texts come from the directory and are not
    // typed.
    m_gprs->setLocked(true);

    // Connected after the first fill, so building the dialog cannot run onModeChosen and clear the
    // form.
    connect(mode, &ModeSection::modeChosen, this, &SmtpDialog::onModeChosen);
    // A typed folder is taken at once, so that a list choice that shows the values again does
    // not put the old folder back.
    connect(control<QLineEdit>(Folder), &QLineEdit::textEdited, this, [this] { readControls(); });
    connect(control<QPushButton>(Generate), &QPushButton::clicked, this, &SmtpDialog::generate);
    connect(control<QPushButton>(SmtpControl::Load), &QPushButton::clicked, this,
            &SmtpDialog::loadFromCard);
    connect(control<QPushButton>(SmtpControl::Exit), &QPushButton::clicked, this,
            &SmtpDialog::reject);
}

int SmtpDialog::folderField() const {
    return SmtpControl::Folder;
}

void SmtpDialog::showForm() {
    for (FormSection* section : std::as_const(m_sections))
        section->showSelections();
    // The lock is derived from the form again, since the values now shown may have brought another
    // mode with them.
    m_gprs->setLocked(m_form.mode != kManualMode);
}

void SmtpDialog::onModeChosen() {
    // A new mode starts the network and mail values afresh; the phone number, the picture
    // count and the folder stay.
    readControls();
    // Clearing has to follow readControls: the other way round, the old texts still in the
    // controls would be read back into the form. Reading first also brings in the new mode and
    // keeps a phone number just typed.
    for (QString* text :
         {&m_form.recipientEmail, &m_form.senderEmail, &m_form.senderPassword, &m_form.smtpServer,
          &m_form.smtpPort, &m_form.gprsPassword, &m_form.account, &m_form.apn})
        text->clear();
    // Both positions go back to the first entry together, because an operator position has a
    // meaning only within its country's list.
    m_form.country = 0;
    m_form.operatorIndex = 0;
    const bool manual = m_form.mode == kManualMode;
    // Runs after the reset, so neither display starts from the old country or operator.
    if (manual)
        m_networkChoice->showOther();
    else
        m_networkChoice->showDirectory();
    m_gprs->setLocked(!manual);
    // Comes last and puts the cleared texts into the controls; until then they still hold the old
    // ones.
    fillControls();
}

// The form is passed as it is, without directory texts: generateSmtpFile adds them to its own
// copy, so the GPRS fields on screen stay unchanged in Auto mode.
GenerateResult SmtpDialog::generateFile(const SmtpForm& form) {
    return generateSmtpFile(m_layout, form, cameraLanguage(), services().system.oemCodePage);
}

Message SmtpDialog::generatedMessage() const {
    return Message("smtp.generated");
}
