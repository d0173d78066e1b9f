// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls of the settings dialogs. Every control's objectName is its numeric control ID,
// so code and tests find it by number.

QLabel* makeLabel(QWidget* parent, int id);
QComboBox* makeCombo(QWidget* parent, int id);
// A field for a number of up to `maxDigits` digits: digits only, centred.
QLineEdit* makeNumberEdit(QWidget* parent, int id, int maxDigits);
QLineEdit* makeTextEdit(QWidget* parent, int id);
// A button that Enter does not press unless it has the focus.
QPushButton* makeButton(QWidget* parent, int id);
// A plain frame without a title around `contents`, one below the other: it sets a row or a
// group of rows apart, as on the camera's own set-up screens. `id` 0: a frame without a number.
QGroupBox* makeFrame(QWidget* parent, const QList<QWidget*>& contents, int id = 0);

// Names the setting a control holds by its key in the form's field table ("interval",
// "timer1-start"), so the settings can be found by what they mean rather than by number.
// A setting spread over several controls tags each of them, in reading order.
inline constexpr const char* kFieldKeyProperty = "fieldKey";
void tagField(QWidget* control, const char* key);

// Sets a label's text, and names its field after it for screen readers.
void setLabelText(QLabel* label, const QString& text);
void setComboItems(QComboBox* combo, const QStringList& items, int selection);

// The interface language belongs to a window: the main window and each settings dialog set the
// one of their run's Session, and every widget inside them, and every window they open, speaks
// it. Two windows of runs in different languages each keep their own.
void setInterfaceLanguage(QWidget* window, int language);
int interfaceLanguage(const QWidget* widget);

// The text of `key` in the interface language of `widget`.
QString uiText(const QWidget* widget, const char* key);
QStringList uiOptions(const QWidget* widget, const char* key);
