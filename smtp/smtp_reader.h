// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/record_reader.h"
#include "smtp/smtp_form.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The reader of smtp.dat: its bytes into the values of the e-mail dialogs (see
// records/record_reader.h).

// The header variant a file was read with: the one given, or else the one its header fits.
// Status VGA with hour 1 in the full header looks exactly like hour 1 in the compact one.
enum class SmtpHeaderReading { Full, Compact, FullOrCompact, Unknown };

// The status is read with a full header only, the remote-control hour with any but an
// unknown one.
struct SmtpFileReading : RecordFileReading<SmtpForm> {
    SmtpHeaderReading header = SmtpHeaderReading::Unknown;
    QString senderName;     // the sender's user name the camera logs in with
    QList<int> headerBytes; // bytes 6..8 of record 0, in which the header variants differ
};

// The texts are read in the OEM code page `codePage`.
SmtpFileReading readSmtpFile(const QByteArray& bytes, std::optional<SmtpHeaderVariant> variant,
                             const QByteArray& codePage);
