/*
 * Applies a saved JSON profile to the values of an open camera, MMS or e-mail dialog, either
 * completely or not at all. Each openProfile overload picks the command name, key table and dialog
 * name for its kind of draft and hands them to one shared routine. That routine parses the JSON,
 * applies the keys to a copy, runs the checks that tie keys together and copies the result back
 * once they have passed. The two network dialogs also settle country and operator as their last
 * step.
 */
#include "cli/profile_import.h"

#include "cli/dialog_names.h"
#include "cli/setting_list.h"
#include "records/control_record.h"

namespace {
// Draft can't be deduced from a lambda or function passed as `finish`, so the callers name it
// explicitly.
template <typename Draft>
std::optional<QString> openOnto(const QByteArray& json, const QString& command,
                                const QList<SettingKey<Draft>>& keys, const QString& dialog,
                                const std::function<std::optional<QString>(Draft&)>& finish,
                                Draft& draft) {
    SettingList settings;
    if (auto problem = parseSettingsJson(json, command, settings))
        return QStringLiteral("The file %1.").arg(*problem);
    // The keys go onto a copy, because applySettings can fail after some of them have been set; an
    // early return then leaves the caller's draft untouched.
    Draft opened = draft;
    if (auto failure = applySettings(keys, opened, settings, dialog))
        return failure->message;
    if (auto error = finish(opened))
        return error;
    draft = opened;
    return std::nullopt;
}

// The country and operator are looked up; in manual mode, whose lists hold only "Other", the
// dialog keeps both at 0, as after its own switch to manual mode.
template <typename Draft> void settleNetwork(Draft& draft) {
    draft.network = {};
    if (draft.form.mode == kManualMode) {
        draft.form.country = 0;
        draft.form.operatorIndex = 0;
    }
}
} // namespace

std::optional<QString> openProfile(const QByteArray& json, CameraDraft& draft) {
    const QString dialog =
        QStringLiteral("the %1 camera dialog of %2")
            .arg(cameraDialogName(draft.layout.kind), modelLabel(draft.layout.model));
    return openOnto<CameraDraft>(json, QStringLiteral("menu"), cameraKeys(), dialog,
                                 checkCameraDraft, draft);
}

std::optional<QString> openProfile(const QByteArray& json, MmsDraft& draft) {
    const QString dialog = QStringLiteral("the %1 MMS dialog of %2")
                               .arg(mmsDialogName(draft.kind), modelLabel(draft.model));
    return openOnto<MmsDraft>(
        json, QStringLiteral("mms"), mmsKeys(), dialog,
        [](MmsDraft& opened) -> std::optional<QString> {
            if (auto error = finishMmsDraft(opened))
                return error;
            // This runs after finishMmsDraft has succeeded, since it clears the `network` part of
            // the draft and would otherwise do so before the checks.
            settleNetwork(opened);
            return std::nullopt;
        },
        draft);
}

std::optional<QString> openProfile(const QByteArray& json, SmtpDraft& draft) {
    const QString dialog = QStringLiteral("the %1 e-mail dialog").arg(smtpDialogName(draft.kind));
    return openOnto<SmtpDraft>(
        json, QStringLiteral("smtp"), smtpKeys(), dialog,
        [](SmtpDraft& opened) -> std::optional<QString> {
            if (auto error = finishSmtpDraft(opened))
                return error;
            settleNetwork(opened);
            return std::nullopt;
        },
        draft);
}
