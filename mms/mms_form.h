// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"
#include "mms/chosen_network.h"
#include "mms/mms_layout.h"
#include "records/record_file.h"
#include "records/record_file_kind.h"
#include "records/record_rules.h"

#include <QString>
#include <QStringList>
#include <optional>

// The values of the two MMS dialogs and the setup.dat they write.

// The entries of the phone-type list, as setup.dat stores them.
inline constexpr int kDomesticPhone = 0;
inline constexpr int kInternationalPhone = 1;

struct MmsForm {
    int mode = 0;   // 0 Auto, 1 Manual
    int status = 1; // position in the MMS Status list
    int country = 0;
    int operatorIndex = 0;
    int apnType = 0; // 0 APN, 1 CSD (Manual only)
    int remoteHour = kRemoteControlOff;
    int phoneType = kDomesticPhone; // index in the phone-type list
    int picturesPerDay = 0;
    QString url, apn, gateway, port, account, password;
    QString phone, email, recipient2, recipient3;
    QString folder;
};

// Text limits of the fields as the dialogs enforce them while typing.
inline constexpr int kMmsUrlLimit = 50;
inline constexpr int kMmsApnLimit = 30;
inline constexpr int kMmsGatewayLimit = 20;
inline constexpr int kMmsPortLimit = 10;
inline constexpr int kMmsAccountLimit = 30;
inline constexpr int kMmsPasswordLimit = 30;
inline constexpr int kMmsEmailLimit = 40;
inline constexpr int kMmsFolderLimit = 80;

// Generate's checks in their order; the first failing one, or nothing. Operator values are
// those after the directory lookup; texts are checked as `codePage` stores them.
std::optional<Message> checkMmsForm(const MmsLayout& layout, const MmsForm& form,
                                    const QByteArray& codePage);

// What setup.dat takes besides the form: the camera language and display mode, and the OEM
// code page of its texts.
struct SetupFileContext {
    int cameraLanguage = 0;
    int tvMode = 0;
    QByteArray codePage;
};

// Records 0..10 of setup.dat.
QList<SetupRecord> buildSetupRecords(const MmsLayout& layout, const MmsForm& form,
                                     const SetupFileContext& context, ChosenNetwork network);

// The addend rule of setup.dat: only with an International phone type.
quint16 setupAddend(bool international);
