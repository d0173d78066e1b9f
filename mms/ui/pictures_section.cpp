/*
 * Binds a number field to the form's daily picture count and corrects the count while the user
 * types. Each edit first reads the fields into the form, then applies the rule to the stored
 * number, and shows the form again only if the rule changed it.
 */
#include "mms/ui/pictures_section.h"

#include "common/ui/controls.h"
#include "mms/mms_rules.h"
#include "mms/ui/mms_control_ids.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// Three digits, so that a number above 99 can be typed and the rule that makes it 0 is seen.
constexpr int kPicturesDigits = 3;
} // namespace

PicturesSection::PicturesSection(QWidget* parent, const Context& context)
    : MmsSection(parent, context) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* label = makeLabel(this, MmsControl::PicturesLabel);
    QLineEdit* edit = makeNumberEdit(this, MmsControl::Pictures, kPicturesDigits);
    tagField(edit, "pictures-per-day");
    label->setBuddy(edit);
    row->addWidget(label);
    row->addWidget(edit);
    row->addWidget(makeLabel(this, MmsControl::PicturesNote));
    row->addStretch();
    // The exchange gets the address of the form's own member, so the form must outlive the
    // binding. The edit handler below reads the number from there.
    exchange().bindInt(edit, &form().picturesPerDay, mmsField("pictures-per-day").range);
    connect(edit, &QLineEdit::textEdited, this, [this] {
        takeValues();
        const int corrected = correctedPicturesPerDay(form().picturesPerDay);
        if (corrected != form().picturesPerDay) {
            form().picturesPerDay = corrected;
            // Ordinary typing is left alone, as the values are shown again only after a
            // correction: 150 turns into 0, while 50 stays as typed. Setting the text from code
            // does not emit textEdited, so this handler is not entered again.
            showValues();
        }
    });
}

void PicturesSection::fillTexts() {
    labelField(MmsControl::PicturesLabel, "pictures-per-day");
    control<QLabel>(MmsControl::PicturesNote)->setText(uiText("mms.note_unlimited"));
}
