#pragma once

#include <QString>

// The help texts. The key lists come from the key tables, and which models offer a key from
// the models' dialogs, so the help never disagrees with what the commands accept.
QString generalUsage();
QString commandUsage(const QString& command);
QString versionText();
