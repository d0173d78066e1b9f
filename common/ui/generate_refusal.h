// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/generate_result.h"

class SettingsDialog;

// Shows why Generate wrote nothing and puts the focus in the field it concerns, if any.
void showRefusal(SettingsDialog& dialog, const GenerateRefusal& refusal);
