// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own texts (the folder browser, the context menus of text fields, the buttons of standard
// dialogs) in the interface language, from the translations the system has installed (on Debian
// the package qt6-translations-l10n). Where they are missing Qt speaks English, and nothing else
// changes.

// Switches the whole program to `language` (1..15); English removes Qt's translation again.
// Returns whether Qt speaks that language now.
bool useQtTranslations(int language);
