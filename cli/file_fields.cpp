// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/file_fields.h"

InspectedField numberField(const QString& key, int value, const QString& text) {
    return {key, value, text, false};
}

InspectedField listField(const QString& key, int index, const QStringList& options) {
    QString text;
    // An empty list means the entries are unknown, so the text stays empty. With three entries,
    // index 3 or -1 gives "(no such entry)", and the raw index is still kept as the value.
    if (!options.isEmpty())
        text = index >= 0 && index < options.size() ? options.at(index)
                                                    : QStringLiteral("(no such entry)");
    return {key, index, text, false};
}

InspectedField textField(const QString& key, const QString& text, bool secret) {
    return {key, text, QString(), secret};
}
