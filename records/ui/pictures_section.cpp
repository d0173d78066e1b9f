// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/pictures_section.h"

#include "gui/controls.h"
#include "records/record_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// Three digits, so that a number above 99 can be typed and the rule that makes it 0 is seen.
constexpr int kPicturesDigits = 3;
} // namespace

PicturesSection::PicturesSection(QWidget* parent, const Context& context, Ids ids,
                                 const FieldBinding& pictures)
    : FormSection(parent, context), m_ids(ids), m_pictures(pictures) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* label = makeLabel(this, ids.label);
    QLineEdit* edit = makeFieldNumber(this, ids.edit, kPicturesDigits, m_pictures, exchange());
    label->setBuddy(edit);
    row->addWidget(label);
    row->addWidget(edit);
    row->addWidget(makeLabel(this, ids.note));
    row->addStretch();
    connect(edit, &QLineEdit::textEdited, this, [this] {
        takeValues();
        const int corrected = correctedPicturesPerDay(*m_pictures.number);
        if (corrected != *m_pictures.number) {
            *m_pictures.number = corrected;
            showValues();
        }
    });
}

void PicturesSection::fillTexts() {
    labelField(control<QLabel>(m_ids.label), m_pictures);
    control<QLabel>(m_ids.note)->setText(uiText(this, m_ids.noteText));
}
