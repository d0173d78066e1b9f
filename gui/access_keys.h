// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Access keys (Alt+letter) for the buttons and the labelled fields of a window, chosen in the
// interface language once its texts are in place, so that no two in one window share a key.
// The texts in the tables stay plain: a key is a mark on a shown label, never part of what is
// written or compared. Buttons choose first, then the labels in reading order. Among the
// buttons the window's default button comes first, then the buttons of its command rows (the
// rows every settings dialog shares: Generate, Load, Exit, the folder's Select; each row from
// its end), then the rest in Tab order. Every button whose first letter is still free takes it;
// then the others, and the labels, each take the first free letter that starts a word of its text,
// else any free letter of it. So a command keeps its key whatever the rest of a dialog holds. A
// label left without a free letter takes one an earlier label holds if that one can move to
// another of its own, so that as many fields as the letters allow have a key. In
// Chinese the texts are shown exactly as the tables give them: a key marks a Latin letter or digit
// a text holds ("&SMTP设置"), and a text without one has no key; Tab still reaches its control. In
// the other languages a text in ideographs or kana (the Japanese ones) has no letter to type,
// so it gets one after it in brackets, as Japanese programs do: "本体設定(&A)". Run again after
// the texts change.
// An Alt+letter that no control takes changes no list of the window.
void assignAccessKeys(QWidget* window);

// The buttons of `row` are commands of their window, which choose their keys before its other
// buttons.
void markCommandRow(QWidget* row);
