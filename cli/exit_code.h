// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once


// The tool's exit codes. Scripts on users' machines test them, so a number never changes
// its meaning.
enum class ExitCode : int {
    Success = 0,
    CheckFailed = 1, // the dialog's Generate check refused the values
    UsageError = 2,
    WriteFailed = 3,
    InvalidFile = 4, // inspect found a file that is not a valid camera file
    // The new file replaced the old one, but the card did not confirm it: eject and check it.
    WrittenUnconfirmed = 5,
    // --eject: the file was written, but the card could not be ejected; it must stay in.
    EjectFailed = 6,
    // The new file replaced the old one, but reading it back from the card gave other bytes, or
    // nothing: the card may be failing; use another card.
    ReadBackFailed = 7,
    // The command did its work (a write command wrote its file), but what it printed on
    // standard output did not get there: the stream was closed, or the disk or pipe behind it
    // full. A script that reads the output cannot tell a lost line from an empty one.
    OutputLost = 8,
};

inline int exitStatus(ExitCode code) {
    return static_cast<int>(code);
}
