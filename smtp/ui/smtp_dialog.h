#pragma once

#include "common/ui/settings_dialog.h"
#include "smtp/smtp_form.h"
#include "smtp/smtp_layout.h"

#include <QList>
#include <optional>

class FormSection;
class NetworkChoiceSection;
class TextGroupSection;

// The e-mail settings dialog, which writes smtp.dat. One class serves both variants (the SMTP
// dialog and the compact one): the model's layout says whether it offers the Status list, how
// long an address may be, how the recipient is named in messages and which phone check it
// makes. The dialog is the sections; it only runs the Mode rule, which reaches across them,
// and Generate.
class SmtpDialog : public SettingsDialog {
    Q_OBJECT
  public:
    SmtpDialog(const Services& services, int model, QWidget* parent = nullptr);

    const SmtpLayout& layout() const { return m_layout; }

    // Shows `form` whole: values, list selections and the locks they set. The folder stays the
    // folder the field shows.
    void showValues(const SmtpForm& form);
    // The values after reading every field with its checks; nothing when a check refused (its
    // message is shown and the focus put in that field).
    std::optional<SmtpForm> takeValues();

  protected:
    void generate() override;
    CardFile cardFile() const override;
    std::optional<LoadRefusal> showCardFile(const QByteArray& bytes) override;
    std::optional<QJsonObject> profileValues(bool withPasswords) override;
    std::optional<QString> showProfile(const QByteArray& json) override;

  private:
    void onModeChosen();

    SmtpLayout m_layout;
    SmtpForm m_form;
    NetworkChoiceSection* m_networkChoice = nullptr;
    TextGroupSection* m_gprs = nullptr;
    QList<FormSection*> m_sections;
};
