// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/text_fit.h"

// Hands the field's name on as a Message, not as finished text.
Message textTooLongMessage(const Message& fieldName) {
    return Message("records.too_long", fieldName);
}
