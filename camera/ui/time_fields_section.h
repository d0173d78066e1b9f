// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/ui/camera_section.h"

#include <QList>

// A switch with number fields that it unlocks: the timers (start and stop, hour and minute)
// and the time lapse (hour, minute, second). Fields are locked, and look it, while the switch
// is in its off position; their values are kept and still written. A typed hour above 23 or
// minute above 59 becomes 0.
class TimeFieldsSection : public CameraSection {
    Q_OBJECT
  public:
    // The controls of one time row of the field table ("timer1-start"), shown together after
    // an optional caption ("Start", "Stop"): a field for each of its parts, hour first.
    struct FieldGroup {
        const CameraField* field;
        int caption = 0; // 0: none
        const char* captionKey = nullptr;
        QList<int> edits;
        QList<int> unitLabels; // above the fields
        QList<int> colons;     // between the fields
    };
    // The switch is the row that unlocks the groups' rows.
    struct Description {
        int label;
        const char* labelKey; // nullptr: the switch row's label
        int list;
        QList<FieldGroup> groups;
    };

    TimeFieldsSection(QWidget* parent, const Context& context, const Description& description);

    void fillTexts() override;
    void showSelections() override;
    void readSelections(CameraForm& form) const override;

  private:
    Description m_description;
    const CameraField& m_switch;
};

// The descriptions of the two timers and the time lapse of a camera dialog.
TimeFieldsSection::Description timerDescription(const CameraControlIds& ids,
                                                const CameraLayout& layout, int timer);
TimeFieldsSection::Description timeLapseDescription(const CameraControlIds& ids);
