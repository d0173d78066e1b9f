// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/write_pipeline.h"

#include "cli/card_eject.h"
#include "cli/command_line.h"
#include "common/dialog_names.h"
#include "records/record_file.h"

// The file name is captured as a bare pointer, so the string behind it must outlive the returned
// CardWrite. The bytes are captured by value and need not.
CardWrite recordFileWrite(const char* fileName, const QByteArray& bytes) {
    return {fileName, [fileName, bytes](const CardDestination& destination) {
                return writeRecordFile(destination, QString::fromLatin1(fileName), bytes);
            }};
}

Outcome runWriteCommand(const WriteCommand& command, const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto failure = parseCommandArguments(
            parser, command.name, writeOptionNames(command.takesTvMode) << command.ownOptions,
            arguments))
        return failure;
    WriteRequest request;
    if (auto failure = readWriteRequest(parser, command.name, command.takesTvMode, request))
        return failure;
    const bool eject = parser.isSet(option::eject);
    if (eject) {
        // Checked before anything is built or written, so a refusal here leaves the card's file as
        // it was.
        if (auto failure = refuseEjectOfFolder(command.name, request.folder))
            return failure;
    }
    // Starts with a null name and an empty function. A prepare that returns no failure must have
    // set both, since calling an empty std::function throws.
    CardWrite file;
    if (auto failure = command.prepare(parser, request, file))
        return failure;
    if (auto failure = reportWrite(file.write(destinationOf(request)), request, file.fileName))
        return failure;
    // Reached only after reportWrite gave no failure, so a card whose new file was not confirmed
    // is not ejected.
    return eject ? ejectCard(request.folder) : std::nullopt;
}

Outcome refuseWithoutModule(const QString& command, int model, bool hasModule,
                            const QString& module, const QString& button) {
    if (hasModule)
        return std::nullopt;
    return usageError(QStringLiteral("%1: %2 has no %3 module (the main window disables its %4 "
                                     "button)")
                          .arg(command, modelLabel(model), module, button));
}

Outcome refusedByGenerate(const GenerateResult& generated) {
    const auto* refusal = std::get_if<GenerateRefusal>(&generated);
    if (!refusal)
        return std::nullopt;
    // Without a field the message stands alone. With one it is prefixed by the field and a colon.
    if (refusal->field.isEmpty())
        return Failure{ExitCode::CheckFailed, refusal->message.english()};
    return Failure{ExitCode::CheckFailed,
                   QStringLiteral("%1: %2").arg(refusal->field, refusal->message.english())};
}
