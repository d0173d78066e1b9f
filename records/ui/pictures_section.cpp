// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/pictures_section.h"

#include "common/ui/controls.h"
#include "records/record_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// Three digits, so that a number above 99 can be typed and the rule that makes it 0 is seen.
constexpr int kPicturesDigits = 3;
constexpr auto kKey = "pictures-per-day";
} // namespace

PicturesSection::PicturesSection(QWidget* parent, const Context& context, Ids ids)
    : FormSection(parent, context), m_ids(ids) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* label = makeLabel(this, ids.label);
    QLineEdit* edit = makeNumberEdit(this, ids.edit, kPicturesDigits);
    tagField(edit, kKey);
    label->setBuddy(edit);
    row->addWidget(label);
    row->addWidget(edit);
    row->addWidget(makeLabel(this, ids.note));
    row->addStretch();
    exchange().bindInt(edit, &number(kKey), range(kKey));
    connect(edit, &QLineEdit::textEdited, this, [this] {
        takeValues();
        const int corrected = correctedPicturesPerDay(number(kKey));
        if (corrected != number(kKey)) {
            number(kKey) = corrected;
            showValues();
        }
    });
}

void PicturesSection::fillTexts() {
    labelField(m_ids.label, kKey);
    control<QLabel>(m_ids.note)->setText(uiText(this, m_ids.noteText));
}
