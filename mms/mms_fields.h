// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/mms_form.h"
#include "mms/mms_layout.h"
#include "records/form_field.h"

// The fields of the two MMS dialogs, in the order the command line lists its keys.
using MmsField = FieldRow<MmsForm, MmsLayout>;
const QList<MmsField>& mmsFields();

// The entries of a list field for the layout in `language`; `country` chooses the operators.
QStringList mmsFieldOptions(const MmsField& field, const MmsLayout& layout, int language,
                            int country);

// The label of a field as the layout shows it: the B381MG-1080P's two main fields both read
// "Phone or Email".
const char* mmsFieldLabel(const MmsField& field, const MmsLayout& layout);
// The help key of the field as `layout` shows it: where Phone No and Email take a phone number or
// an e-mail address, their help says so.
const char* mmsFieldHelp(const MmsField& field, const MmsLayout& layout);
