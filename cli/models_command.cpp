// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/models_command.h"

#include "camera/camera_layout.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "common/dialog_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kCommand = QStringLiteral("models");

// The mms and smtp keys are present for every model. Where a model's button is disabled the value
// is JSON null, so a reader can tell "no such dialog" from a dialog name without testing for the
// key.
QJsonObject modelJson(int model) {
    const ModelInfo& info = modelInfo(model);
    const CameraLayout layout = cameraLayoutForModel(model);
    return {
        {QStringLiteral("number"), model},
        {QStringLiteral("name"), QString::fromLatin1(info.listEntry)},
        {QStringLiteral("title"), QString::fromLatin1(info.title)},
        {QStringLiteral("camera"), cameraDialogName(info.camera)},
        {QStringLiteral("mms"),
         info.mmsEnabled ? QJsonValue(mmsDialogName(info.mms)) : QJsonValue()},
        {QStringLiteral("smtp"),
         info.smtpEnabled ? QJsonValue(smtpDialogName(info.smtp)) : QJsonValue()},
        {QStringLiteral("image-sizes"), QJsonArray::fromStringList(layout.imageSizes)},
        {QStringLiteral("video-sizes"), QJsonArray::fromStringList(layout.videoSizes)},
    };
}

// Builds one table row. A positive width pads on the left and a negative one on the right, so
// model 7 becomes " 7" and the names start in the same column. Widths are minimums: a name longer
// than 18 characters is not cut but pushes the rest of its row along. The last column has no
// width, which avoids trailing spaces.
QString modelLine(int model) {
    const ModelInfo& info = modelInfo(model);
    const QString none = QStringLiteral("-");
    return QStringLiteral("%1  %2  camera: %3  mms: %4  smtp: %5")
        .arg(model, 2)
        .arg(QString::fromLatin1(info.listEntry), -18)
        .arg(cameraDialogName(info.camera), -8)
        .arg(info.mmsEnabled ? mmsDialogName(info.mms) : none, -8)
        .arg(info.smtpEnabled ? smtpDialogName(info.smtp) : none);
}
} // namespace

Outcome runModelsCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto failure =
            parseCommandArguments(parser, kCommand, {option::json, option::config}, arguments))
        return failure;
    if (auto failure = refusePositionalArguments(parser, kCommand))
        return failure;
    if (parser.isSet(option::json)) {
        QJsonArray models;
        // Model numbers start at 1, so the upper bound is inclusive, here and in the text loop
        // below.
        for (int model = 1; model <= kModelCount; ++model)
            models.append(modelJson(model));
        // Indented JSON ends with a newline; trimmed() takes it off so that the text reaches
        // printLine without one.
        printLine(
            QString::fromUtf8(QJsonDocument(models).toJson(QJsonDocument::Indented)).trimmed());
        return std::nullopt;
    }
    for (int model = 1; model <= kModelCount; ++model)
        printLine(modelLine(model));
    return std::nullopt;
}
