// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/mms_fields.h"
#include "mms/mms_keys.h"
#include "mms/setup_format.h"
#include "network/operator_directory.h"
#include "records/directory_fill.h"

#include <array>

// setup.dat as a record file kind: what the shared record pipeline (reader, Load, Auto fill,
// profiles, the command line) needs to know of it.
struct SetupRecords {
    using Form = MmsForm;
    using Layout = MmsLayout;
    using Field = MmsField;
    using Draft = MmsDraft;

    static constexpr RecordFileKind kind = RecordFileKind::Setup;
    static constexpr auto fileName = kSetupFileName;
    static constexpr auto otherFileName = kSmtpFileName;
    static constexpr RecordFileKind otherKind = RecordFileKind::Smtp;
    static constexpr auto command = "mms";
    static constexpr int countryOffset = SetupOffset::Country;
    static constexpr int operatorOffset = SetupOffset::Operator;

    static const QList<MmsField>& fields() { return mmsFields(); }
    static QStringList fieldOptions(const MmsField& field, const MmsLayout& layout, int language,
                                    int country) {
        return mmsFieldOptions(field, layout, language, country);
    }
    // The name Load's messages give a field: its label as the layout shows it, else its
    // screen-reader name; the APN field has neither, and its name is the same in every
    // language.
    static QString settingName(const MmsField& field, const MmsLayout& layout) {
        if (const char* label = mmsFieldLabel(field, layout))
            return QString::fromLatin1(label);
        return field.nameKey ? QString::fromLatin1(field.nameKey) : QStringLiteral("APN");
    }

    static MmsOperatorEntry directoryEntry(int country, int operatorIndex) {
        return mmsOperatorParams(country, operatorIndex);
    }
    static constexpr std::array<DirectoryText<MmsForm, MmsOperatorEntry>, 6> directoryTexts{{
        {&MmsForm::url, &MmsOperatorEntry::url},
        {&MmsForm::apn, &MmsOperatorEntry::apn},
        {&MmsForm::gateway, &MmsOperatorEntry::gateway},
        {&MmsForm::port, &MmsOperatorEntry::port},
        {&MmsForm::account, &MmsOperatorEntry::account},
        {&MmsForm::password, &MmsOperatorEntry::password},
    }};

    static const QList<SettingKey<MmsDraft>>& keys() { return mmsKeys(); }
    static std::optional<Message> finish(MmsDraft& draft) { return finishMmsDraft(draft); }
};
