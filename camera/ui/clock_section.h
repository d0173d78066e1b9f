// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/ui/camera_section.h"
#include "common/clock.h"

#include <QTimer>
#include <functional>

class QLineEdit;

// The camera clock, shown in the chosen date format. It follows the computer's clock second by
// second, so that a window left open still writes the time of Generate, until the user types a
// clock of their own (the B450 dialog lets them; the others lock the text). Get Time takes the
// computer's clock again and follows it from then on.
class ClockSection : public CameraSection {
    Q_OBJECT
  public:
    // `chosenDateFormat` gives the date format the dialog's list shows, or -1 for none.
    ClockSection(QWidget* parent, const Context& context, const ClockSource& clock,
                 std::function<int()> chosenDateFormat);

    void fillTexts() override;
    void readSelections(CameraForm&) const override {}
    // A form shown whole shows its clock text in its own date format.
    void showSelections() override;

    // Takes the computer's clock, shows it in the date format chosen (none: the text stays) and
    // follows it from now on.
    void takeComputerTime();
    // A clock that follows the computer's is brought to the second it reads now: what Generate
    // and Default write is what the window shows at that moment. A typed clock stays.
    void catchUp();

  Q_SIGNALS:
    void getTimePressed();

  private:
    void showComputerTime();
    void scheduleTick();
    void stopFollowing();
    QLineEdit* clockEdit() const;

    const ClockSource& m_clock;
    std::function<int()> m_chosenDateFormat;
    // The date format of the text shown, which the ticks keep: the dialog opens with one of its
    // own, whatever the list shows, until a format is chosen.
    int m_shownDateFormat;
    QTimer m_tick;
    bool m_following = true;
};
