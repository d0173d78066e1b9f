#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "camera/ui/camera_control_ids.h"
#include "common/ui/settings_dialog.h"

#include <QList>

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

  protected:
    void generate() override;

  private:
    void onDefault();
    void showSelections(const CameraForm& form);
    void updateLocks();
    bool writeMenu(const QByteArray& bytes, const Message& success);

    CameraLayout m_layout;
    CameraControlIds m_ids;
    CameraForm m_form;
    QList<CameraSection*> m_sections;
    ChoiceGridSection* m_choices = nullptr;
    ClockSection* m_clock = nullptr;
};
