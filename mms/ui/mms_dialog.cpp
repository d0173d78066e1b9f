// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/mms_dialog.h"

#include "common/session.h"
#include "gui/button_row.h"
#include "gui/controls.h"
#include "gui/folder_section.h"
#include "gui/generate_refusal.h"
#include "mms/mms_fields.h"
#include "mms/mms_profile.h"
#include "mms/setup_file.h"
#include "mms/setup_loading.h"
#include "mms/ui/mms_control_ids.h"
#include "mms/ui/mms_messages.h"
#include "mms/ui/operator_fields_section.h"
#include "mms/ui/recipients_section.h"
#include "records/control_record.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Runs the dialog that edits, loads and generates setup.dat. The sections share one form, m_form;
// the constructor builds them, sets the exchange order, fills them and only then connects the
// signals, so the first fill cannot reach the handlers below. A change of MMS Mode or MMS Status
// is handled here because its locks reach across sections. Generate combines m_form with
// m_chosenNetwork, the network bytes kept beside the form, which are brought up to date once the
// file is written.
MmsDialog::MmsDialog(const Services& services, int model, QWidget* parent)
    : FormDialog(services, model, mmsLayoutForModel(model), parent) {
    auto* group = new QGroupBox(this);
    group->setObjectName(QString::number(MmsControl::Group));
    const MmsSection::Context context{m_layout,
                                      m_form,
                                      exchange(),
                                      [this] { return readFields(Strictness::WhileTyping); },
                                      [this](const Message& message) { showMessage(message); },
                                      services.session->language};
    // Built in reading order, which is also the Tab order.
    const auto field = [this, language = services.session->language](const char* key) {
        return mmsBinding(key, m_layout, m_form, language);
    };
    m_mode =
        new ModeSection(group, formContext(context), kMmsModeIds, field("mode"), field("status"));
    auto* pictures = new PicturesSection(group, formContext(context), kMmsPicturesIds,
                                         field("pictures-per-day"));
    m_networkChoice =
        new NetworkChoiceSection(group, formContext(context), kMmsNetworkIds,
                                 {field("mode"), field("country"), field("operator")});
    auto* remoteHour = new RemoteHourSection(group, formContext(context),
                                             remoteHourIds(m_layout.kind), field("remote-hour"));
    m_operatorFields = new OperatorFieldsSection(group, context);
    m_recipients = new RecipientsSection(group, context, services.system.oemCodePage);
    // The loops that fill texts and show selections run over this list. The folder section is not
    // in it, so its texts are filled by a separate call.
    m_sections = {m_mode, pictures, m_networkChoice, remoteHour, m_operatorFields, m_recipients};
    auto* folder = new FolderSection(group, {MmsControl::FolderButton, MmsControl::Folder},
                                     m_form.folder, exchange(), services);
    // The mode row stands on its own; pictures, network and the text fields each have a plain
    // frame, as the remote-control row has.
    auto* rows = new QVBoxLayout(group);
    rows->addWidget(m_mode);
    rows->addWidget(makeFrame(group, {pictures}));
    rows->addWidget(makeFrame(group, {m_networkChoice}));
    rows->addWidget(remoteHour);
    rows->addWidget(makeFrame(group, {m_operatorFields, m_recipients}));
    rows->addWidget(folder);
    auto* buttons = new ButtonRow(this, {{MmsControl::Generate, "common.generate"},
                                         {MmsControl::Load, "loading.load"},
                                         {MmsControl::Exit, "common.exit"}});
    addProfileButton(buttons, MmsControl::Exit);
    arrange({group}, buttons);

    // Reading and showing follow this order, not the order of construction, so it is set before
    // the first fill.
    exchange().setOrder(mmsExchangeOrder());
    fillControls();
    group->setTitle(uiText(this, "mms.group"));
    for (FormSection* section : std::as_const(m_sections))
        section->fillTexts();
    folder->fillTexts();
    buttons->fillTexts();
    finishTexts();
    // The network fields and further recipients start locked; a later mode or status choice, or a
    // form being shown, sets the locks anew.
    m_operatorFields->setLocked(true);
    m_recipients->lockFurtherRecipients();

    connect(m_mode, &ModeSection::modeChosen, this, &MmsDialog::onModeChosen);
    connect(m_mode, &ModeSection::statusChosen, this, &MmsDialog::onStatusChosen);
    connect(control<QPushButton>(MmsControl::Generate), &QPushButton::clicked, this,
            &MmsDialog::generate);
    connect(control<QPushButton>(MmsControl::Load), &QPushButton::clicked, this,
            &MmsDialog::loadFromCard);
    connect(control<QPushButton>(MmsControl::Exit), &QPushButton::clicked, this,
            &MmsDialog::reject);
}

// Copies the controls into m_form first, because the row check works on the form and not on the
// controls. False means that a control could not be read or, outside typing, that a row was
// refused.
bool MmsDialog::readFields(Strictness strictness) {
    if (!readControls(strictness))
        return false;
    // While typing, a Phone No left too long by a change of phone type is not the user's
    // mistake yet: the message waits for Generate, or for a profile being saved.
    if (strictness == Strictness::WhileTyping)
        return true;
    // The same check opens generateSetupFile, so a refusal here matches the one Generate would
    // give.
    const auto refusal = firstRowRefusal(mmsFields(), m_layout, m_form);
    if (!refusal)
        return true;
    // The refused field need not be a line edit; when it is one, its text is selected so that
    // typing replaces it.
    if (QLineEdit* field = showRefusal(*this, *refusal))
        field->selectAll();
    return false;
}

int MmsDialog::folderField() const {
    return MmsControl::Folder;
}

void MmsDialog::showForm() {
    for (FormSection* section : std::as_const(m_sections))
        section->showSelections();
    updateLocks();
}

// Works out the locks from m_form alone and clears nothing, so it suits a form that was just
// loaded. Manual mode is not enough to open the network fields: they stay locked while the SMS
// rules hold.
void MmsDialog::updateLocks() {
    const bool smsRules = smsRulesInForce();
    m_operatorFields->setLocked(m_form.mode != kManualMode || smsRules);
    m_recipients->setEmailLocked(smsRules);
    m_recipients->showFurtherRecipientLocks(!smsRules);
}

void MmsDialog::showLoaded(const SetupLoad& load) {
    showValues(load.form);
    // Generate in Manual mode writes these bytes back as they are; in Auto mode its lookup
    // replaces them.
    m_chosenNetwork = load.network;
}

void MmsDialog::showOpenedProfile(const MmsForm& form) {
    // In Manual mode the file takes the network bytes of a switch to Manual mode, as the command
    // line writes them, not those of a card file loaded before.
    if (form.mode == kManualMode)
        m_chosenNetwork = kManualModeNetwork;
    showValues(form);
}

bool MmsDialog::smsRulesInForce() const {
    return smsRulesApply(m_layout, m_form.status);
}

// Relies on m_form.mode already holding the new choice when the signal arrives. The texts and
// network choices start afresh in both directions, while the MMS Status is kept, which is why the
// SMS rules are asked again for the locks.
void MmsDialog::onModeChosen() {
    for (QString* text :
         {&m_form.url, &m_form.apn, &m_form.gateway, &m_form.port, &m_form.account,
          &m_form.password, &m_form.email, &m_form.phone, &m_form.recipient2, &m_form.recipient3})
        text->clear();
    m_form.country = 0;
    m_form.operatorIndex = 0;
    m_form.apnType = 0;
    const bool manual = m_form.mode == kManualMode;
    if (manual) {
        m_networkChoice->showOther();
        m_chosenNetwork = kManualModeNetwork;
    } else {
        // m_chosenNetwork needs no reset here, since an Auto-mode Generate takes the looked-up
        // country and operator instead.
        m_networkChoice->showDirectory();
    }
    m_operatorFields->showApnTypes();
    m_operatorFields->setLocked(!manual || smsRulesInForce());
    m_recipients->lockFurtherRecipients();
    m_recipients->setEmailLocked(smsRulesInForce());
    // Comes last so that the controls show the emptied form; without it they would keep the old
    // texts, and the next read would bring them back.
    fillControls();
}

void MmsDialog::onStatusChosen() {
    if (smsRulesInForce()) {
        // Nothing is cleared: what was typed stays, locked, and is still written.
        m_operatorFields->setLocked(true);
        m_recipients->setEmailLocked(true);
        m_recipients->lockFurtherRecipients();
        fillControls();
        return;
    }
    // In Auto mode the network fields stay locked even after the SMS rules end, because their
    // values come from the directory.
    if (m_form.mode == kManualMode) {
        m_operatorFields->setLocked(false);
        m_recipients->lockFurtherRecipients();
    }
    m_recipients->setEmailLocked(false);
    readFields(Strictness::WhileTyping);
}

// Passes the current network bytes without changing them, so an attempt that is refused leaves
// m_chosenNetwork as it was.
GenerateResult MmsDialog::generateFile(const MmsForm& form) {
    return generateSetupFile(m_layout, form,
                             {cameraLanguage(), displayMode(), services().system.oemCodePage},
                             m_chosenNetwork);
}

Message MmsDialog::generatedMessage() const {
    return mmsGeneratedMessage();
}

// Repeats the lookup on a copy of the form to learn which bytes went into the file. In Auto mode
// country 2 with operator 1 gives the pair 2 and 1; in Manual mode the held pair comes back
// unchanged.
void MmsDialog::written(const MmsForm& form) {
    m_chosenNetwork = networkAfterGenerate(form, m_chosenNetwork);
}
