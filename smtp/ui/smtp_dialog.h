// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/form_dialog.h"
#include "records/record_file.h"
#include "smtp/smtp_form.h"
#include "smtp/smtp_layout.h"
#include "smtp/smtp_loading.h"
#include "smtp/smtp_profile.h"

#include <QList>
#include <optional>

class FormSection;
class NetworkChoiceSection;
class TextGroupSection;

// The e-mail dialogs as the dialog skeleton sees them: smtp.dat, its loader and its keys.
struct SmtpDialogDescription {
    using Form = SmtpForm;
    using Layout = SmtpLayout;
    using Draft = SmtpDraft;
    using Loaded = SmtpForm;
    static constexpr auto fileName = kSmtpFileName;
    static constexpr int fileSize = kRecordFileSize;
    static constexpr bool writesDisplayMode = false;
    static std::variant<SmtpForm, LoadRefusal>
    load(const QByteArray& bytes, const SmtpLayout& layout, const QByteArray& codePage) {
        return loadSmtpFile(bytes, layout, codePage);
    }
    static std::optional<CardWriteFailure> write(const CardDestination& destination,
                                                 const QByteArray& bytes,
                                                 const CardReadBack& readBack) {
        return writeRecordFile(destination, QString::fromLatin1(kSmtpFileName), bytes, readBack);
    }
    static SmtpDraft draft(const SmtpLayout& layout, int, const SmtpForm& form) {
        return {layout.kind, form, {}};
    }
};

// The e-mail settings dialog, which writes smtp.dat. One class serves both variants (the SMTP
// dialog and the compact one): the model's layout says whether it offers the Status list, how
// long an address may be, how the recipient is named in messages and which phone check it
// makes. The dialog is the sections; it only runs the Mode rule, which reaches across them,
// and Generate.
class SmtpDialog : public FormDialog<SmtpDialogDescription> {
    Q_OBJECT
  public:
    SmtpDialog(const Services& services, int model, QWidget* parent = nullptr);

  protected:
    GenerateResult generateFile(const SmtpForm& form) override;
    Message generatedMessage() const override;
    int folderField() const override;
    void showForm() override;

  private:
    void onModeChosen();

    NetworkChoiceSection* m_networkChoice = nullptr;
    TextGroupSection* m_gprs = nullptr;
    QList<FormSection*> m_sections;
};
