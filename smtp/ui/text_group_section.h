// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ui/form_section.h"

#include <QList>

class PasswordField;
class QLineEdit;

// A titled group of text fields of the e-mail form: the GPRS access, the sender account, the
// recipient and the remote-control phone. A password row masks what is typed and has a toggle
// that shows it.
class TextGroupSection : public FormSection {
    Q_OBJECT
  public:
    struct Row {
        int label;
        int edit;
        FieldBinding field;
        int showToggle = 0; // not 0: a password, with the ID of its toggle
    };
    TextGroupSection(QWidget* parent, const Context& context, int groupId, const char* title,
                     const QList<Row>& rows);
    void fillTexts() override;

    // Read-only fields keep their text and are still written.
    void setLocked(bool locked);

  private:
    int m_groupId;
    const char* m_title;
    QList<Row> m_rows;
    QList<QLineEdit*> m_edits;
    QList<PasswordField*> m_passwords;
};
