#pragma once

#include "cli/camera_keys.h"
#include "cli/mms_keys.h"
#include "cli/smtp_keys.h"

#include <QJsonObject>

// A dialog's values as a profile: the JSON object `velltarn menu|mms|smtp --settings` reads,
// marked with the command it is for. It holds every key the model's dialog offers, so it gives
// the same form again whatever the values it is opened onto, and the same file on Generate.
// Passwords the user typed are left out unless `includeSecrets`.
QJsonObject profileOf(const CameraDraft& draft, bool includeSecrets);
QJsonObject profileOf(const MmsDraft& draft, bool includeSecrets);
QJsonObject profileOf(const SmtpDraft& draft, bool includeSecrets);
