#include "cli/profile_export.h"

#include "cli/setting_list.h"

namespace {
// QJsonObject keeps its keys sorted rather than in the key table's order. That is safe: keys
// that depend on one another (interval and its unit, country and operator, Phone No and its
// type) are checked together once every key is in, so no order of a file changes its result.
template <typename Draft>
QJsonObject profileWith(const QList<SettingKey<Draft>>& keys, const char* command,
                        const Draft& draft, bool includeSecrets) {
    QJsonObject profile{{QLatin1String(kProfileKindKey), QLatin1String(command)}};
    for (const SettingKey<Draft>& key : keys) {
        if (!key.offered(draft))
            continue;
        if (!includeSecrets && key.holdsSecret && key.holdsSecret(draft))
            continue;
        if (const auto value = key.valueOf(draft))
            profile.insert(key.name, *value);
    }
    return profile;
}
} // namespace

QJsonObject profileOf(const CameraDraft& draft, bool includeSecrets) {
    return profileWith(cameraKeys(), "menu", draft, includeSecrets);
}

QJsonObject profileOf(const MmsDraft& draft, bool includeSecrets) {
    return profileWith(mmsKeys(), "mms", draft, includeSecrets);
}

QJsonObject profileOf(const SmtpDraft& draft, bool includeSecrets) {
    return profileWith(smtpKeys(), "smtp", draft, includeSecrets);
}
