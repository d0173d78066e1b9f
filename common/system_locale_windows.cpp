// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/oem_text.h"
#include "common/system_locale.h"

#include <windows.h>

// The system's default language, not the user's: a Chinese Windows whose user prefers English
// still writes its texts in code page 936, and the camera's Chinese follows the system.
SystemLocale systemLocale() {
    return {int(GetSystemDefaultLangID()), oemCodePageForNumber(GetOEMCP())};
}
