// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/loading_messages.h"
#include "mms/chosen_network.h"
#include "mms/mms_form.h"
#include "mms/mms_layout.h"

#include <QByteArray>
#include <variant>

// What an MMS dialog takes from a setup.dat: the form as the dialog holds it (in Auto mode
// without the directory's network values, which Generate looks up again) and the chosen-network
// bytes, which Generate writes again in Manual mode.
struct SetupLoad {
    MmsForm form;
    ChosenNetwork network;
};

// Whether the setup.dat `bytes` holds settings that an MMS dialog of `layout` can show and then
// write back unchanged, or why not (the refusal's path is left to the caller). A file is taken
// only when every value fits the dialog's lists and fields, Generate's checks pass and Generate
// would write the same records again, the camera language and the display mode aside.
//
// What a file cannot tell: models that share an MMS Status list, a Phone No limit and the
// SMS rules look alike, and a four-entry list's QVGA reads as the extended dialog's SMS.
// Texts are read and written again in the OEM code page `codePage`.
std::variant<SetupLoad, LoadRefusal> loadSetupFile(const QByteArray& bytes, const MmsLayout& layout,
                                                   const QByteArray& codePage);
