#pragma once

#include "app/catalogue.h"
#include "common/message.h"
#include "mms/record_file.h"

#include <QString>
#include <QStringList>
#include <optional>

// The values of the two MMS dialogs and the setup.dat they write.

inline constexpr auto kSetupFileName = "setup.dat";
inline constexpr int kRemoteControlOff = 25; // last entry of the SMS remote-control hour list

// Chosen-network bytes of setup.dat, process-wide as the dialogs leave them: the country and
// operator looked up last in Auto mode, 128 and 0 after a switch to Manual.
extern quint8 g_nMmsCountry;
extern quint8 g_nMmsOperator;
extern int g_bInternationalPhone;

struct MmsForm {
    int mode = 0;   // 0 Auto, 1 Manual
    int status = 1; // position in the MMS Status list
    int country = 0;
    int op = 0;
    int apnType = 0; // 0 APN, 1 CSD (Manual only)
    int remoteHour = kRemoteControlOff;
    int international = 0; // phone type: 0 Domestic, 1 International
    int picturesPerDay = 0;
    QString url, apn, gateway, port, account, password;
    QString phone1, email, phone2, phone3;
    QString folder;
};

// English entries of the MMS Status list: "Off", "VGA", "QVGA", "SMS" or, for the B270MG and
// B380MG and every model of the extended dialog, "Off", "VGA", "SMS".
QStringList mmsStatusEntries(MmsDialogKind kind, int model);
int mmsStatusCount(MmsDialogKind kind, int model);

// The "SMS" position of the model's list, and whether choosing it turns the dialog into a
// phone-only form for this model.
int smsChoice(MmsDialogKind kind, int model);
bool smsRulesApply(MmsDialogKind kind, int model, int status);

// Longest Phone No the model accepts; 0 when it has no limit of this kind. The B381MG-1080P
// of the extended dialog takes 40 characters as a plain field limit.
int phoneLengthLimit(MmsDialogKind kind, int model, bool international);
Message phoneLengthMessage(int limit);
int recipientLengthLimit(MmsDialogKind kind, int model);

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
// those after the directory lookup.
std::optional<Message> checkMmsForm(MmsDialogKind kind, int model, const MmsForm& form);

// In Auto mode copies the chosen operator's six values into the form and records the chosen
// network bytes; in Manual mode nothing changes.
void LoadMmsOperatorParams(MmsForm& form);

// Records 0..10 of setup.dat. `countryByte` and `operatorByte` are the chosen-network bytes.
QList<SetupRecord> buildSetupRecords(MmsDialogKind kind, int model, const MmsForm& form,
                                     int cameraLanguage, int tvMode, int countryByte,
                                     int operatorByte);

// The addend rule of setup.dat: only with an International phone type.
quint16 setupAddend(bool international);
