// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/read_output.h"

#include "common/visible_text.h"

#include <QDir>

namespace {
// Turns one inspected file into output, either as text lines or as a JSON object. Both forms take
// their field values through shownValue, so masking is decided in one place. The text form passes
// field texts through visibleText for the terminal, while the JSON form keeps them as they were
// read.
const QString kMask = QStringLiteral("********");
constexpr int kKeyWidth = 26;

// An empty secret stays empty, so the reader can see that no password is stored. The mask has the
// same length whatever it hides.
QJsonValue shownValue(const InspectedField& field, bool showSecrets) {
    if (field.secret && !showSecrets && !field.value.toString().isEmpty())
        return kMask;
    return field.value;
}

// toInteger gives 0 for anything that is not a whole number, so a field value has to be a string
// or an integer.
QString valueText(const QJsonValue& value) {
    return value.isString() ? visibleText(value.toString()) : QString::number(value.toInteger());
}

QString headline(const InspectedFile& file) {
    const QString path = visibleText(QDir::toNativeSeparators(file.path));
    if (file.kind.isEmpty())
        return QStringLiteral("%1: INVALID: %2").arg(path, file.problem);
    QString line = QStringLiteral("%1: %2").arg(path, file.kind);
    if (!file.form.isEmpty())
        line += QStringLiteral(", %1").arg(file.form);
    line +=
        file.valid ? QStringLiteral(", valid") : QStringLiteral(", INVALID: %1").arg(file.problem);
    return line;
}
} // namespace

QStringList inspectLines(const InspectedFile& file, bool showSecrets) {
    QStringList lines{headline(file)};
    for (const InspectedField& field : file.fields) {
        const QString value = valueText(shownValue(field, showSecrets));
        // A field with the text "English" and the value 2 shows as "English (2)". Without a text,
        // or with one equal to the value, the value stands alone.
        const QString shown = field.text.isEmpty() || field.text == value
                                  ? value
                                  : QStringLiteral("%1 (%2)").arg(visibleText(field.text), value);
        // The negative width aligns the key to the left: "tv-mode" gets 19 spaces to fill its 26
        // columns.
        QString line = QStringLiteral("  %1 %2").arg(field.key, -kKeyWidth).arg(shown);
        // With an empty value the padding of the key would otherwise remain at the end of the
        // line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << line;
    }
    return lines;
}

QJsonObject inspectJson(const InspectedFile& file, bool showSecrets) {
    QJsonObject object{{QStringLiteral("path"), file.path},
                       {QStringLiteral("kind"), file.kind.isEmpty() ? QJsonValue() : file.kind},
                       {QStringLiteral("valid"), file.valid}};
    if (!file.form.isEmpty())
        object.insert(QStringLiteral("form"), file.form);
    if (!file.problem.isEmpty())
        object.insert(QStringLiteral("problem"), file.problem);
    QJsonObject fields;
    for (const InspectedField& field : file.fields) {
        QJsonObject entry{{QStringLiteral("value"), shownValue(field, showSecrets)}};
        if (!field.text.isEmpty())
            entry.insert(QStringLiteral("text"), field.text);
        // QJsonObject sorts its keys, so the order of the fields is lost here, and a repeated key
        // would replace the earlier entry.
        fields.insert(field.key, entry);
    }
    object.insert(QStringLiteral("fields"), fields);
    return object;
}
