#pragma once

#include "app/catalogue.h"
#include "common/message.h"

// What a camera dialog says after writing menu.dat.
Message menuGeneratedMessage(CameraDialogKind kind);
Message menuDefaultMessage(CameraDialogKind kind);
