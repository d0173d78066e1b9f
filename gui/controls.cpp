// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/controls.h"

#include "common/languages.h"
#include "common/text_table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// Creates the controls of the settings dialogs and supplies their texts in the interface language.
// The factories write the numeric id into objectName, which is how a control is found later. The
// language is a dynamic property that interfaceLanguage looks for from a widget up through its
// parents, and uiText and uiOptions go through it. So setInterfaceLanguage has to run on a window
// before its texts are fetched.
QLabel* makeLabel(QWidget* parent, int id) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(id));
    return label;
}

QComboBox* makeCombo(QWidget* parent, int id) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    return combo;
}

QLineEdit* makeNumberEdit(QWidget* parent, int id, int maxDigits) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setAlignment(Qt::AlignCenter);
    // The pattern also matches empty text, so the field can be cleared. The edit is the
    // validator's parent and deletes it.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setMaxLength(maxDigits);
    // The width is that of four digits plus 16 pixels whatever maxDigits is, so fields in the same
    // font are equally wide.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    return edit;
}

QLineEdit* makeTextEdit(QWidget* parent, int id) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

QPushButton* makeButton(QWidget* parent, int id) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

QGroupBox* makeFrame(QWidget* parent, const QList<QWidget*>& contents, int id) {
    auto* frame = new QGroupBox(parent);
    if (id != 0)
        frame->setObjectName(QString::number(id));
    auto* column = new QVBoxLayout(frame);
    // Adding a widget to the layout makes the frame its parent, so the frame then owns the
    // contents.
    for (QWidget* content : contents)
        column->addWidget(content);
    return frame;
}

void setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    // The buddy has to be set before this call, or the field gets no accessible name from it.
    if (QWidget* buddy = label->buddy())
        buddy->setAccessibleName(text);
}

void setComboItems(QComboBox* combo, const QStringList& items, int selection) {
    combo->clear();
    combo->addItems(items);
    // Clearing and refilling change the current index, so the selection comes last; -1 leaves
    // nothing selected.
    combo->setCurrentIndex(selection);
}

namespace {
constexpr const char* kInterfaceLanguageProperty = "interfaceLanguage";
} // namespace

void setInterfaceLanguage(QWidget* window, int language) {
    window->setProperty(kInterfaceLanguageProperty, language);
}

int interfaceLanguage(const QWidget* widget) {
    // A dialog is a window of its own: it speaks the language of the window that opened it.
    for (const QWidget* holder = widget; holder; holder = holder->parentWidget()) {
        const QVariant language = holder->property(kInterfaceLanguageProperty);
        // The nearest holder with a language wins, and a stored 0 counts too, since only an unset
        // property is invalid.
        if (language.isValid())
            return language.toInt();
    }
    // Only a widget outside every window of a run has none; the program's default is English.
    return kLanguageEnglish;
}

QString uiText(const QWidget* widget, const char* key) {
    return localText(QString::fromLatin1(key), interfaceLanguage(widget));
}

QStringList uiOptions(const QWidget* widget, const char* key) {
    return localOptions(QString::fromLatin1(key), interfaceLanguage(widget));
}

void tagField(QWidget* control, const char* key) {
    control->setProperty(kFieldKeyProperty, QString::fromLatin1(key));
}
