#pragma once

#include "cli/failure.h"

#include <QStringList>

// velltarn inspect PATH... [--model M] [--json] [--show-secrets]
Outcome runInspectCommand(const QStringList& arguments);
