// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/card_eject.h"

#include "cards/system_cards.h"
#include "cli/console.h"

// Two steps around a card's write: a check beforehand, which returns a usage error unless the
// folder is the top folder of a listed card and the system's ejector accepts it, and the eject
// once the file is there. The check tells a folder that is no card from a card that cannot be
// ejected, and gives each its own advice.
Outcome refuseEjectOfFolder(const QString& command, const LocalPath& folder) {
    const QString start = command + QStringLiteral(": --eject: \"") + folder.shown();
    if (!cardWithTopFolder(presentCards(SystemVolumeSource()), folder))
        return usageError(start + QStringLiteral("\" is not the top folder of a card in the "
                                                 "computer's card readers (`velltarn cards` "
                                                 "lists them); nothing was written"));
    // Asked only of a folder already found in the card list, so the message can call it a card.
    if (!systemCardEjector()->canEject(folder))
        return usageError(start + QStringLiteral("\" is a card this computer cannot eject (") +
                          whyCardNotEjectable() +
                          QStringLiteral("); nothing was written. Write without --eject and ") +
                          howToEjectElsewhere());
    return std::nullopt;
}

Outcome ejectCard(const LocalPath& folder) {
    const EjectResult result = systemCardEjector()->eject(folder);
    // The file is already on the card here, so the message says so first, and the failure has its
    // own exit code for a script to tell it from a failed write.
    if (!result.ejected)
        return Failure{ExitCode::EjectFailed,
                       QStringLiteral("The file was written. ") + result.text};
    printLine(result.text);
    return std::nullopt;
}
