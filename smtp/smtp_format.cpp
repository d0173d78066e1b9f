// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_format.h"

// Gives the byte positions in record 0 that depend on the header variant; -1 stands for no status
// byte.
SmtpHeaderOffsets smtpHeaderOffsets(SmtpHeaderVariant variant) {
    if (variant == SmtpHeaderVariant::Full)
        return {6, 7, {8}};
    return {-1, 8, {6, 7}};
}
