// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"

#include <QStringList>

// velltarn operators (--mms | --gprs) [--language L] [--json] [--show-secrets]: the countries
// of the MMS or the e-mail dialogs with their operators and the values Auto mode writes.
Outcome runOperatorsCommand(const QStringList& arguments);
