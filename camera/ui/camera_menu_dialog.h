#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "camera/ui/camera_control_ids.h"
#include "common/ui/settings_dialog.h"

class QGridLayout;
class QGroupBox;

// The camera settings dialog. One class serves the camera families: the model's layout says
// which rows it has and which lists they offer, the control IDs where each row lives. The field
// rules, timer and time-lapse locking, serial-number lists, clock, folder, Generate and Default
// are the same for all of them.
class CameraMenuDialog : public SettingsDialog {
    Q_OBJECT
  public:
    CameraMenuDialog(const Services& services, int model, QWidget* parent = nullptr);

    const CameraLayout& layout() const { return m_layout; }
    // The values as the dialog holds them now: numbers as last exchanged, selections as shown.
    CameraForm currentForm() const;

  protected:
    void OnOK() override;

  private:
    void buildControls();
    QGroupBox* buildTimeRow(const TimeRowIds& ids);
    void addSwitch(QGridLayout* grid, int labelId, int listId);
    template <size_t N>
    void addTimeFields(QGridLayout* grid, int column, const std::array<int, N>& edits,
                       const std::array<int, N>& units, const std::array<int, N - 1>& colons);
    void FillOptions();
    void FillLabels();
    void ArrangeLayout();
    void bindMembers();
    void connectRules();

    void ShowClock();
    void onDefault();
    void applySelections(const CameraForm& form);
    void updateLocks();
    bool writeMenu(const QByteArray& bytes, const Message& success);

    // Field rules, each after a saving exchange.
    void videoLengthRule();
    void intervalRule();
    void intervalUnitRule();
    void limitRule(int* value, IntRange range);
    // Puts a rule's correction into the field; nothing happens when the value stands.
    void correctAfterExchange(int* value, int corrected);
    void switchRule();

    CameraLayout m_layout;
    CameraControlIds m_ids;
    CameraForm m_form;
    QGridLayout* m_choices = nullptr;
};
