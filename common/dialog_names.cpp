// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/dialog_names.h"

// Turns model numbers and dialog kinds into short names for messages; the kinds' names are fixed
// here, while a model's comes from its catalogue entry.
QString modelLabel(int model) {
    return QStringLiteral("model %1 (%2)")
        .arg(model)
        .arg(QString::fromLatin1(modelInfo(model).listEntry));
}

QString cameraDialogName(CameraDialogKind kind) {
    switch (kind) {
    case CameraDialogKind::Standard:
        return QStringLiteral("standard");
    case CameraDialogKind::C140:
        return QStringLiteral("C140");
    case CameraDialogKind::B450:
        return QStringLiteral("B450");
    case CameraDialogKind::B380:
        return QStringLiteral("B380");
    case CameraDialogKind::C380:
        return QStringLiteral("C380");
    case CameraDialogKind::A270:
        return QStringLiteral("A270");
    }
    // A kind without a case above would get here, which is undefined behaviour, so a new kind
    // needs its own case.
    Q_UNREACHABLE();
}

QString mmsDialogName(MmsDialogKind kind) {
    return kind == MmsDialogKind::Extended ? QStringLiteral("extended")
                                           : QStringLiteral("standard");
}

// Unlike the camera kinds, a kind other than Full falls back to "compact".
QString smtpDialogName(SmtpDialogKind kind) {
    return kind == SmtpDialogKind::Full ? QStringLiteral("full") : QStringLiteral("compact");
}
