// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"
#include "cli/write_request.h"
#include "common/generate_result.h"
#include "common/local_path.h"
#include "common/message.h"
#include "common/setting_keys.h"

#include <QCommandLineParser>
#include <functional>

// The one pipeline of the three writing commands (menu, mms, smtp): options, the request, the
// model's dialog filled and checked, the file written and reported. Each command is the part
// between the request and the file.

// The file a command has built, ready for the card.
struct CardWrite {
    const char* fileName = nullptr;
    std::function<std::optional<CardWriteFailure>(const CardDestination& destination)> write;
};

// setup.dat or smtp.dat as Generate built it.
CardWrite recordFileWrite(const char* fileName, const QByteArray& bytes);

struct WriteCommand {
    QString name;
    QStringList ownOptions; // besides the options every writing command takes
    bool takesTvMode = true;
    // The dialog of the request's model takes the settings, checks them and builds the file;
    // or the outcome that refuses them.
    std::function<Outcome(const QCommandLineParser&, const WriteRequest&, CardWrite&)> prepare;
};

Outcome runWriteCommand(const WriteCommand& command, const QStringList& arguments);

// The mms and smtp commands refuse a model whose main window disables their button.
Outcome refuseWithoutModule(const QString& command, int model, bool hasModule,
                            const QString& module, const QString& button);

// A Generate that refused: what the dialog's message box says, after the key of the setting it
// concerns where it concerns one.
Outcome refusedByGenerate(const GenerateResult& generated);

// The settings in order, then the rules that tie keys together (`finish`).
template <typename Draft>
Outcome fillDraft(const QList<SettingKey<Draft>>& keys, Draft& draft, const SettingList& settings,
                  const Message& dialog,
                  const std::function<std::optional<Message>(Draft&)>& finish) {
    if (auto refusal = applySettings(keys, draft, settings, dialog))
        return usageError(refusal->english());
    if (auto error = finish(draft))
        return usageError(error->english());
    return std::nullopt;
}
