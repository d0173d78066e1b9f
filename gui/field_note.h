// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTimer>

class QLineEdit;

// A short note just below a field, over whatever stands there, for a few seconds: a window of
// its own in the look of a tooltip, so the fields around it stay where they are. While it shows,
// the field's accessible description holds the same words, for screen readers. It goes when the
// field loses the focus, its window moves or closes, or dismiss() is called.
class FieldNote : public QLabel {
    Q_OBJECT
  public:
    explicit FieldNote(QLineEdit* field);

    // Shows `lines` one below the other; `description` is what a screen reader reads.
    void showNote(const QStringList& lines, const QString& description);
    void dismiss();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();

    QLineEdit* m_field;
    QTimer m_timer;
    QString m_description; // the field's own description, which the note stands in for
};
