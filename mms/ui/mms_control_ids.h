// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/catalogue.h"
#include "records/ui/mode_section.h"
#include "records/ui/network_choice_section.h"
#include "records/ui/pictures_section.h"
#include "records/ui/remote_hour_section.h"

#include <QList>

// Control IDs of the two MMS dialogs. They share every ID but those of the SMS remote-control
// row, which the extended dialog keeps in a frame of its own.
namespace MmsControl {
inline constexpr int Group = 1058;
inline constexpr int ModeLabel = 1039;
inline constexpr int Mode = 1041;
inline constexpr int StatusLabel = 1040;
inline constexpr int Status = 1042;
inline constexpr int PicturesLabel = 1059;
inline constexpr int Pictures = 1074;
inline constexpr int PicturesNote = 1075;
inline constexpr int CountryLabel = 1043;
inline constexpr int Country = 1045;
inline constexpr int OperatorLabel = 1044;
inline constexpr int Operator = 1046;
inline constexpr int HourUnit = 1085;
inline constexpr int UrlLabel = 1047;
inline constexpr int Url = 1002;
inline constexpr int ApnType = 1056;
inline constexpr int Apn = 1003;
inline constexpr int GatewayLabel = 1048;
inline constexpr int Gateway = 1004;
inline constexpr int PortLabel = 1049;
inline constexpr int Port = 1005;
inline constexpr int AccountLabel = 1052;
inline constexpr int Account = 1008;
inline constexpr int PasswordLabel = 1053;
inline constexpr int Password = 1009;
inline constexpr int ShowPassword = 1190;
inline constexpr int PhoneLabel = 1050;
inline constexpr int Phone = 1006;
inline constexpr int PhoneType = 1060;
inline constexpr int EmailLabel = 1051;
inline constexpr int Email = 1007;
inline constexpr int SecondLabel = 1054;
inline constexpr int Second = 1010;
inline constexpr int ThirdLabel = 1055;
inline constexpr int Third = 1011;
inline constexpr int FolderButton = 1057;
inline constexpr int Folder = 1012;
inline constexpr int Generate = 1;
inline constexpr int Load = 1201;
inline constexpr int Exit = 2;
} // namespace MmsControl

// The SMS remote-control row of a dialog variant.
RemoteHourIds remoteHourIds(MmsDialogKind kind);
inline constexpr ModeSection::Ids kMmsModeIds{MmsControl::ModeLabel, MmsControl::Mode,
                                              MmsControl::StatusLabel, MmsControl::Status};
inline constexpr NetworkChoiceSection::Ids kMmsNetworkIds{
    MmsControl::CountryLabel, MmsControl::Country, MmsControl::OperatorLabel, MmsControl::Operator};
inline constexpr PicturesSection::Ids kMmsPicturesIds{
    MmsControl::PicturesLabel, MmsControl::Pictures, MmsControl::PicturesNote,
    "mms.note_unlimited"};

// The order in which the fields are read and shown.
QList<int> mmsExchangeOrder();
