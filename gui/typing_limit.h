// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"

#include <QList>
#include <QObject>
#include <QString>

class Beeper;
class CountingValidator;
class FieldNote;
class QLineEdit;
class QWidget;

// A field with a length limit takes no key and no paste that would pass it, and says so: it
// beeps and shows a note by the field, in the window's language, that names the limit; a paste
// (Ctrl+V, the context menu, the middle mouse button, a drop) changes nothing at all rather
// than a part of it. A screen reader finds the note as the field's description until the next
// edit. Keys a field refuses for another reason (a letter in a number field) are left to it.
//
// The limit is the field's maxLength, or where the field's validator is a CountingValidator,
// the validator's own limit and way of counting.
class TypingLimit : public QObject {
    Q_OBJECT
  public:
    TypingLimit(QLineEdit* field, Beeper& beeper);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Way { Typed, Pasted };
    // Refuses `inserted` when the field would pass its limit with it put in place of the
    // selection (or at `position`, where given): beeps, shows why and returns true.
    bool refuses(const QString& inserted, Way way, int position = -1);
    void showNote(const QList<Message>& sentences);
    void showContextMenu(const QPoint& globalPosition);
    void paste();

    const CountingValidator* countingValidator() const;
    int limit() const;
    qsizetype countedLength(const QString& text) const;

    QLineEdit* m_field;
    Beeper& m_beeper;
    FieldNote* m_note = nullptr; // made at the first refusal
};

// Watches every text and number field of `window`.
void watchTypingLimits(QWidget* window, Beeper& beeper);
