#pragma once

#include "cli/camera_keys.h"
#include "cli/mms_keys.h"
#include "cli/smtp_keys.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Opening a profile in a dialog: the JSON of `json` applied onto `draft`, the dialog's current
// values, by the rules `velltarn` applies to --settings (each key, then the rules that tie keys
// together), so the dialog shows what the command line would write. A key the profile leaves
// out keeps its current value: a profile saved without passwords keeps those the user typed.
// On a problem `draft` stays as it was and the problem is returned, in English: not a
// profile, a profile of another dialog, a key this dialog lacks, a value it does not take.
std::optional<QString> openProfile(const QByteArray& json, CameraDraft& draft);
std::optional<QString> openProfile(const QByteArray& json, MmsDraft& draft);
std::optional<QString> openProfile(const QByteArray& json, SmtpDraft& draft);
