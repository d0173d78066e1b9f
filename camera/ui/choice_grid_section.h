#pragma once

#include "camera/ui/camera_section.h"

class QGridLayout;

// The grid of choices at the top of a camera dialog, two to a row: the lists the layout offers
// (side PIR, SD cycle and beep only where the model has them), the video length in seconds and
// the interval with its unit. It looks after the video-length and interval corrections.
class ChoiceGridSection : public CameraSection {
    Q_OBJECT
  public:
    ChoiceGridSection(QWidget* parent, const Context& context);

    void fillTexts() override;
    void showSelections(const CameraForm& form) override;
    void readSelections(CameraForm& form) const override;

    int dateFormat() const;

  Q_SIGNALS:
    // The user chose another date format: the clock is shown in it.
    void dateFormatChosen();

  private:
    void addCell(int labelId, QWidget* field, QWidget* named = nullptr);
    void addChoice(const ChoiceRowIds& row);
    void connectRules();
    bool showsSdCycle() const;

    QGridLayout* m_grid;
    int m_cells = 0;
};
