// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/generate_result.h"

class QLineEdit;
class SettingsDialog;

// Shows why Generate wrote nothing and puts the focus in the field it concerns, if any; that
// field, or nullptr.
QLineEdit* showRefusal(SettingsDialog& dialog, const GenerateRefusal& refusal);
