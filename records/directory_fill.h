// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/control_record.h"

#include <QString>

// Generate's directory step of the MMS and e-mail dialogs (Auto fill): in Auto mode the chosen
// operator's values replace the form's texts they fill; in Manual mode, where the user types
// them, the form stays as it is.

// A text the operator directory fills: the form's field and the directory entry's value.
template <typename Form, typename Entry> struct DirectoryText {
    QString Form::*field = nullptr;
    QString Entry::*value = nullptr;
};

// `Kind` gives directoryEntry(country, operator) and directoryTexts, the texts it fills.
template <typename Kind> typename Kind::Form withDirectoryTexts(typename Kind::Form form) {
    if (form.mode != kAutoMode)
        return form;
    const auto entry = Kind::directoryEntry(form.country, form.operatorIndex);
    for (const auto& text : Kind::directoryTexts)
        form.*text.field = entry.*text.value;
    return form;
}
