// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/write_request.h"

#include "cards/system_cards.h"
#include "cli/cards_command.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/option_values.h"
#include "cli/path_arguments.h"
#include "cli/settings_arguments.h"
#include "cli/stored_defaults.h"

// runWriteCommand appends the command's own options to this list and hands the result to the
// parser, so a name left out here is not offered by that command.
QStringList writeOptionNames(bool takesTvMode) {
    QStringList names{option::model, option::out,    option::language, option::settings,
                      option::set,   option::config, option::eject};
    if (takesTvMode)
        names << option::tvMode;
    return names;
}

// Fills the request step by step and stops at the first failure, so after a failure the request
// may be half filled and must not be used.
Outcome readWriteRequest(const QCommandLineParser& parser, const QString& command, bool takesTvMode,
                         WriteRequest& request) {
    if (auto failure = refusePositionalArguments(parser, command))
        return failure;
    for (const QString& name : {option::model, option::out}) {
        if (auto failure = requireOption(parser, command, name))
            return failure;
    }
    if (auto failure = readModel(parser.value(option::model), request.model))
        return failure;
    const QString out = parser.value(option::out);
    // Only this exact word asks for a search, so a folder of the same name needs another spelling,
    // such as a leading "./". With a plain path request.card stays empty.
    if (out == kCardOutValue) {
        CardVolume card;
        if (auto failure = oneCard(presentCards(SystemVolumeSource()), card))
            return failure;
        request.folder = cardFolder(card);
        request.card = card;
    } else {
        request.folder = pathArgument(out);
    }

    const bool languageGiven = parser.isSet(option::language);
    // A command without a display mode counts as given, so its absence alone does not cause the
    // stored defaults to be read.
    const bool tvModeGiven = !takesTvMode || parser.isSet(option::tvMode);
    request.preferences = std::make_unique<CommandPreferences>(parser.value(option::config));
    // Both values are taken even if only one is missing. A given option overwrites its own below.
    if (!languageGiven || !tvModeGiven) {
        const StoredDefaults defaults = request.preferences->defaults();
        request.language = defaults.cameraLanguage;
        request.tvMode = defaults.tvMode;
    }
    request.wirelessPassword = request.preferences->wirelessPassword();
    if (languageGiven) {
        if (auto failure = readLanguage(parser.value(option::language), request.language))
            return failure;
    }
    if (takesTvMode && tvModeGiven) {
        if (auto failure = readTvMode(parser.value(option::tvMode), request.tvMode))
            return failure;
    }
    // The order of precedence is option, then profile, then stored default. With a stored language
    // 2 and a profile naming 5, the request gets 5, but an option naming 3 keeps it at 3.
    SettingsFile settings;
    if (auto failure = collectSettings(command, parser.value(option::settings),
                                       parser.values(option::set), settings))
        return failure;
    request.settings = settings.settings;
    // A profile names the language and display mode its window wrote; the options still say
    // otherwise.
    if (settings.context.cameraLanguage && !languageGiven)
        request.language = *settings.context.cameraLanguage;
    if (settings.context.displayMode && takesTvMode && !parser.isSet(option::tvMode))
        request.tvMode = *settings.context.displayMode;
    return std::nullopt;
}

CardDestination destinationOf(const WriteRequest& request) {
    return CardDestination(request.folder, request.card);
}

Outcome reportWrite(const std::optional<CardWriteFailure>& failure, const WriteRequest& request,
                    const char* fileName) {
    using CardState = CardWriteFailure::CardState;
    // Returns before the commit, so a write that left the card unchanged leaves the stored
    // preferences uncommitted too.
    if (failure && failure->cardState == CardState::Unchanged)
        return Failure{ExitCode::WriteFailed, failure->english()};
    // Runs for the remaining failures as well, because the new file is already in place then. It
    // needs the preferences object that readWriteRequest created.
    request.preferences->commit();
    // Unchanged has returned above, so a state other than ReadBackFailed ends as
    // WrittenUnconfirmed.
    if (failure)
        return Failure{failure->cardState == CardState::ReadBackFailed
                           ? ExitCode::ReadBackFailed
                           : ExitCode::WrittenUnconfirmed,
                       failure->english()};
    printLine(QStringLiteral("wrote %1 (read back and checked)")
                  .arg(request.folder.child(QString::fromLatin1(fileName)).shown()));
    return std::nullopt;
}
