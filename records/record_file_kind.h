// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/record_file.h"

#include <QByteArray>
#include <QList>

// setup.dat and smtp.dat share their layout, so a file copied under the other's name reads as
// well formed; only the checksum's addend tells them apart. Load uses this to say "this is the
// other file" rather than "this file is damaged".

inline constexpr auto kSetupFileName = "setup.dat";
inline constexpr auto kSmtpFileName = "smtp.dat";

// setup.dat, record 0: 1 when the phone type is International, which adds its addend.
inline constexpr int kSetupPhoneTypeOffset = 7;

enum class RecordFileKind {
    Setup,  // a valid setup.dat
    Smtp,   // a valid smtp.dat
    Neither // not a record file, or one whose checksum fits neither
};

RecordFileKind recordFileKind(const QByteArray& bytes);

// One checksum a file kind accepts: the checksum of the records plus `addend`; `named` says
// when this addend applies ("International"), nullptr for the kind's plain checksum.
struct ChecksumAddend {
    quint16 addend = 0;
    const char* named = nullptr;
};

// The checksums the camera takes for a file of `kind` (Setup or Smtp) whose record 0 is
// `control`, the plain one first. setup.dat takes the International addend only when its
// phone type says so, and a file of that type written without it all the same.
QList<ChecksumAddend> checksumAddends(RecordFileKind kind, const SetupRecord& control);
