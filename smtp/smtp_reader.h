// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "smtp/smtp_form.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Reading smtp.dat back into the values of the e-mail dialogs, so that a window can fill
// itself from a card and a file can be checked before the walk to the camera.

// The header variant a file was read with: the one given, or else the one its header fits.
// Status VGA with hour 1 in the full header looks exactly like hour 1 in the compact one.
enum class SmtpHeaderReading { Full, Compact, FullOrCompact, Unknown };

struct SmtpFileReading {
    bool wellFormed = false; // twelve records ending in CR LF; only then is anything below read
    bool valid = false;      // well formed and its checksum holds: the camera takes it
    QString problem;         // why the camera would not take it; empty when valid
    SmtpHeaderReading header = SmtpHeaderReading::Unknown;
    // The dialog's values, as stored also where no dialog would offer them. The status is read
    // with a full header only, the remote-control hour with any but an unknown one, the
    // country in Auto mode only (Manual mode stores no list position).
    SmtpForm values;
    int language = 0; // camera language
    // The network bytes as stored; kManualModeCountry in Manual mode.
    int countryByte = 0;
    int operatorByte = 0;
    QString senderName;     // the sender's user name the camera logs in with
    QList<int> headerBytes; // bytes 6..8 of record 0, in which the header variants differ
};

// The texts are read in the OEM code page `codePage`.
SmtpFileReading readSmtpFile(const QByteArray& bytes, std::optional<SmtpHeaderVariant> variant,
                             const QByteArray& codePage);
