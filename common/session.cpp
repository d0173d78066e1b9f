// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/session.h"

// Worked out at each call, leaving the stored interface language untouched.
int Session::cameraLanguage() const {
    return chineseSelected ? kLanguageChinese : language;
}
