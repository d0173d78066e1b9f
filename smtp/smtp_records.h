// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/operator_directory.h"
#include "records/directory_fill.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_keys.h"

#include <array>

// smtp.dat as a record file kind: what the shared record pipeline (reader, Load, Auto fill,
// profiles, the command line) needs to know of it.
struct SmtpRecords {
    using Form = SmtpForm;
    using Layout = SmtpLayout;
    using Field = SmtpField;
    using Draft = SmtpDraft;

    static constexpr RecordFileKind kind = RecordFileKind::Smtp;
    static constexpr auto fileName = kSmtpFileName;
    // The setup.dat counterpart, named here together with its kind so that shared code can tell
    // the two files apart.
    static constexpr auto otherFileName = kSetupFileName;
    static constexpr RecordFileKind otherKind = RecordFileKind::Setup;
    static constexpr auto command = "smtp";
    // Both offsets are positions in record 0, the same ones buildSmtpRecords writes through.
    static constexpr int countryOffset = SmtpOffset::Country;
    static constexpr int operatorOffset = SmtpOffset::Operator;

    static const QList<SmtpField>& fields() { return smtpFields(); }
    // The layout is part of the shared signature but plays no role here: the entries depend on the
    // field, language and country alone.
    static QStringList fieldOptions(const SmtpField& field, const SmtpLayout&, int language,
                                    int country) {
        return smtpFieldOptions(field, language, country);
    }
    // The label serves as the setting's name in both dialogs, so the layout is ignored.
    static QString settingName(const SmtpField& field, const SmtpLayout&) {
        return QString::fromLatin1(field.label);
    }

    static GprsOperatorEntry directoryEntry(int country, int operatorIndex) {
        return gprsOperatorParams(country, operatorIndex);
    }
    // Each pair names a form text and the directory member that supplies it in Auto mode. Generate
    // fills the form's copy through withDirectoryTexts and this type, so a further GPRS text needs
    // a pair here and a larger array size.
    static constexpr std::array<DirectoryText<SmtpForm, GprsOperatorEntry>, 3> directoryTexts{{
        {&SmtpForm::apn, &GprsOperatorEntry::apn},
        {&SmtpForm::account, &GprsOperatorEntry::account},
        {&SmtpForm::gprsPassword, &GprsOperatorEntry::password},
    }};

    static const QList<SettingKey<SmtpDraft>>& keys() { return smtpKeys(); }
    // Country and operator names become positions in this step, which may also refuse the draft.
    static std::optional<Message> finish(SmtpDraft& draft) { return finishSmtpDraft(draft); }
};
