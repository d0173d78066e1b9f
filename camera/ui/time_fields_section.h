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
    struct Field {
        int edit;
        int unitLabel;
        const char* unitKey; // "camera.hour", ...
        int CameraForm::*value;
        IntRange range;
    };
    // Fields shown together, after an optional caption ("Start", "Stop"); together they hold
    // one setting of velltarn's (`key`, e.g. "timer1-start").
    struct FieldGroup {
        const char* key;
        int caption = 0; // 0: none
        const char* captionKey = nullptr;
        QList<Field> fields;
        QList<int> colons; // between the fields
    };
    struct Description {
        int label;
        const char* labelKey;
        int list;
        const CameraField* switchField; // the On/Off list
        QList<FieldGroup> groups;
    };

    TimeFieldsSection(QWidget* parent, const Context& context, const Description& description);

    void fillTexts() override;
    void showSelections() override;
    void readSelections(CameraForm& form) const override;
    void updateLocks() override;

  private:
    Description m_description;
};

// The descriptions of the two timers and the time lapse of a camera dialog.
TimeFieldsSection::Description timerDescription(const CameraControlIds& ids,
                                                const CameraLayout& layout, int timer);
TimeFieldsSection::Description timeLapseDescription(const CameraControlIds& ids);
