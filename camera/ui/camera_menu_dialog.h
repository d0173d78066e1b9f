#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "camera/ui/camera_control_ids.h"
#include "common/ui/settings_dialog.h"

#include <QList>
#include <optional>

class CameraSection;
class ChoiceGridSection;
class ClockSection;

// The camera settings dialog. One class serves every camera family: the model's layout says
// which rows it has and which lists they offer, the control IDs where each row lives, and the
// dialog is the sections the layout calls for. Generate and Default are the same for all.
class CameraMenuDialog : public SettingsDialog {
    Q_OBJECT
  public:
    CameraMenuDialog(const Services& services, int model, QWidget* parent = nullptr);

    const CameraLayout& layout() const { return m_layout; }
    // The values as the dialog holds them now: numbers as last exchanged, selections as shown.
    CameraForm currentForm() const;

    // Shows `form` whole: values, list selections and the locks they set. The folder stays the
    // folder the field shows, and the clock the clock captured last.
    void showValues(const CameraForm& form);
    // The values after reading every field with its checks; nothing when a check refused (its
    // message is shown and the focus put in that field).
    std::optional<CameraForm> takeValues();

  protected:
    void generate() override;
    CardFile cardFile() const override;
    std::optional<LoadRefusal> showCardFile(const QByteArray& bytes) override;
    std::optional<QJsonObject> profileValues(bool withPasswords) override;
    std::optional<QString> showProfile(const QByteArray& json) override;

  private:
    void onDefault();
    void showSelections(const CameraForm& form);
    // The clock shown, as a text in `dateFormat`.
    QString clockTextIn(int dateFormat) const;
    void updateLocks();
    bool writeMenu(const QByteArray& bytes, const Message& success);

    CameraLayout m_layout;
    CameraControlIds m_ids;
    CameraForm m_form;
    QList<CameraSection*> m_sections;
    ChoiceGridSection* m_choices = nullptr;
    ClockSection* m_clock = nullptr;
};
