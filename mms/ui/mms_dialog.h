// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/form_dialog.h"
#include "mms/chosen_network.h"
#include "mms/mms_form.h"
#include "mms/mms_layout.h"
#include "mms/mms_profile.h"
#include "mms/setup_loading.h"
#include "records/record_file.h"

#include <QList>
#include <optional>

class FormSection;
class ModeSection;
class NetworkChoiceSection;
class OperatorFieldsSection;
class RecipientsSection;

// The MMS dialogs as the dialog skeleton sees them: setup.dat, its loader and its keys.
struct MmsDialogDescription {
    using Form = MmsForm;
    using Layout = MmsLayout;
    using Draft = MmsDraft;
    using Loaded = SetupLoad;
    static constexpr auto fileName = kSetupFileName;
    static constexpr int fileSize = kRecordFileSize;
    static constexpr bool writesDisplayMode = true;
    static std::variant<SetupLoad, LoadRefusal>
    load(const QByteArray& bytes, const MmsLayout& layout, const QByteArray& codePage) {
        return loadSetupFile(bytes, layout, codePage);
    }
    static std::optional<CardWriteFailure> write(const CardDestination& destination,
                                                 const QByteArray& bytes,
                                                 const CardReadBack& readBack) {
        return writeRecordFile(destination, QString::fromLatin1(kSetupFileName), bytes, readBack);
    }
    static MmsDraft draft(const MmsLayout& layout, int model, const MmsForm& form) {
        return {layout.kind, model, form, {}};
    }
};

// The MMS settings dialog, which writes setup.dat. One class serves both variants (the MMS
// dialog and the extended one): the model's layout says which MMS Status list it offers, when
// the dialog becomes a phone-only form, the phone limits and whether the main fields take a
// phone number or an e-mail address alike. The dialog is the sections; it only runs the rules
// that reach across them (MMS Mode and MMS Status) and Generate.
class MmsDialog : public FormDialog<MmsDialogDescription> {
    Q_OBJECT
  public:
    MmsDialog(const Services& services, int model, QWidget* parent = nullptr);

  protected:
    GenerateResult generateFile(const MmsForm& form) override;
    Message generatedMessage() const override;
    // The network bytes the lookup chose are kept once the file is on the card.
    void written(const MmsForm& form) override;
    int folderField() const override;
    void showForm() override;
    // The Phone No's length is checked after the fields, in the dialog's order.
    bool readFields(Strictness strictness) override;
    // A loaded file's Manual-mode network bytes are written again by Generate.
    void showLoaded(const SetupLoad& load) override;
    void showOpenedProfile(const MmsForm& form) override;

  private:
    bool smsRulesInForce() const;
    // Locks what the form's mode and MMS Status lock, and each further recipient until the one
    // before it is long enough.
    void updateLocks();
    void onModeChosen();
    void onStatusChosen();

    // Record 0's network bytes: set by a switch to Manual mode, by each lookup and by loading a
    // file, whose Manual-mode bytes Generate writes again.
    ChosenNetwork m_chosenNetwork = kManualModeNetwork;
    QList<FormSection*> m_sections;
    ModeSection* m_mode = nullptr;
    NetworkChoiceSection* m_networkChoice = nullptr;
    OperatorFieldsSection* m_operatorFields = nullptr;
    RecipientsSection* m_recipients = nullptr;
};
