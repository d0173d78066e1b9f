// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/catalogue.h"
#include "records/ui/mode_section.h"
#include "records/ui/network_choice_section.h"
#include "records/ui/pictures_section.h"
#include "records/ui/remote_hour_section.h"

#include <QList>

// Control IDs of the two e-mail dialogs. They share the IDs of the lists, the mail fields and
// the buttons; the compact dialog has no Status list and numbers its GPRS and SMS rows and its
// remote-control row differently.
namespace SmtpControl {
inline constexpr int ModeFrame = 1094;
inline constexpr int PicturesFrame = 1095;
inline constexpr int NetworkFrame = 1096;
inline constexpr int Pictures = 1002;
inline constexpr int Apn = 1003;
inline constexpr int Account = 1004;
inline constexpr int GprsPassword = 1005;
inline constexpr int Server = 1006;
inline constexpr int Port = 1007;
inline constexpr int SenderPassword = 1008;
inline constexpr int Sender = 1009;
inline constexpr int Recipient = 1012;
inline constexpr int Folder = 1017;
inline constexpr int ApnLabel = 1097;
inline constexpr int AccountLabel = 1098;
inline constexpr int GprsPasswordLabel = 1099;
inline constexpr int ServerLabel = 1100;
inline constexpr int PortLabel = 1101;
inline constexpr int SenderPasswordLabel = 1102;
inline constexpr int SenderLabel = 1103;
inline constexpr int SenderGroup = 1104;
inline constexpr int RecipientGroup = 1105;
inline constexpr int RecipientLabel = 1106;
inline constexpr int FolderButton = 1111;
inline constexpr int Generate = 1112;
inline constexpr int Load = 1201;
inline constexpr int Exit = 2;
// Show toggles of the two password fields, which the camera's own template does not have.
inline constexpr int ShowGprsPassword = 1191;
inline constexpr int ShowSenderPassword = 1192;
} // namespace SmtpControl

// The controls whose IDs depend on the dialog variant.
struct SmtpVariantIds {
    ModeSection::Ids mode;
    RemoteHourIds remoteHour;
    int gprsGroup;
    int smsGroup;
    int phoneLabel;
    int phone;
};
SmtpVariantIds smtpVariantIds(SmtpDialogKind kind);

inline constexpr NetworkChoiceSection::Ids kSmtpNetworkIds{1091, 1088, 1092, 1093};
inline constexpr PicturesSection::Ids kSmtpPicturesIds{1089, SmtpControl::Pictures, 1090,
                                                       "smtp.note_unlimited"};

// The order in which the fields are read and shown.
QList<int> smtpExchangeOrder(SmtpDialogKind kind);
