// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Access keys (Alt+letter) for the buttons and the labelled fields of a window, chosen in the
// interface language once its texts are in place, so that no two in one window share a key.
// The texts in the tables stay plain: a key is a mark on a shown label, never part of what is
// written or compared. Buttons choose first, then the labels in reading order; each takes the
// first free letter that starts a word of its text, else any free letter of it. A text in
// Chinese, Japanese or Korean has no letter to type, so it gets one after it in brackets, as
// programs in those languages do: "生成配置文件(&G)". Run again after the texts change.
// An Alt+letter that no control takes changes no list of the window.
void assignAccessKeys(QWidget* window);
