// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// On Linux a screen reader names a list by its selection ("Minute", "0") and a field by what
// it holds, unless a label beside it points at it (QLabel::setBuddy). Some lists and fields
// have no such label: the serial characters, the interval unit, the APN and phone types, a
// field inside a password row. Each of them gets a hidden label that points at it and says
// its name, so that every list and field of `window` is heard by its name. Run again after
// the names change.
void labelFieldsForScreenReaders(QWidget* window);
