// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/file_access.h"
#include "common/message.h"

#include <QString>
#include <optional>

// What a settings dialog tells the user after its Load button, in any of the 15 languages. A
// file that cannot be taken as it is changes nothing in the dialog, and the user learns why in
// words that say what to do about it.

struct LoadRefusal {
    enum class Reason {
        NoFolder,      // the folder field is empty
        FolderMissing, // path: the folder
        NotAFolder,    // path: the folder, which is a file
        Missing,       // path: the folder; fileName: the file not found there
        NotAFile,      // a folder or a device under the file's name
        Unreadable,    // error: what the system reported
        WrongSize,     // size: what the file has; expectedSize: what its kind has
        Foreign,       // not a file of its kind at all; otherKind: the kind it holds instead, if
                       // it is one
        Damaged,       // its kind, but its checksum does not hold
        OtherModel,    // setting: what does not fit; check: the refusal of Generate's checks
        Factory,       // menu.dat's command to reset the camera, which holds no settings
    };
    Reason reason = Reason::Damaged;
    QString path;     // the file shown in the message (the folder where noted above)
    QString fileName; // the kind of file: "menu.dat"
    qint64 size = 0;
    qint64 expectedSize = 0;
    SystemError error;
    QString otherKind;
    // A text-table key of the setting's label, or a name that is the same in every language
    // ("APN"); empty when no single setting can be named.
    QString setting;
    std::optional<Message> check;
};

QString loadRefusalText(const LoadRefusal& refusal, int language);

// The confirmation after the values of `path` were shown.
QString loadedText(const QString& path, int language);
