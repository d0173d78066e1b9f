// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/system_cards.h"
#include "cards/udisks_card_ejector.h"
#include "cards/udisks_library.h"

namespace {
// Ejects through UDisks2, whose library is loaded when a card is first ejected or asked about.
class SystemCardEjector : public CardEjector {
  public:
    bool canEject(const LocalPath& folder) const override {
        // A null bus means the library could not be had, so the answer is no rather than an error.
        const UDisksBus* bus = systemUDisksBus();
        // The ejector is a temporary built for this one call, while the bus is only borrowed and
        // must not be deleted here.
        return bus && UDisksCardEjector(*bus).canEject(folder);
    }

    EjectResult eject(const LocalPath& folder) const override {
        if (const UDisksBus* bus = systemUDisksBus())
            return UDisksCardEjector(*bus).eject(folder);
        // Reached only with a null bus. The reason carries no full stop because it is returned
        // twice: inside the sentence, which adds its own, and bare as the last field.
        const QString error = QStringLiteral("UDisks2 cannot be asked: this program's UDisks2 "
                                             "library is missing");
        return {false,
                QStringLiteral("The card at \"") + folder.shown() +
                    QStringLiteral("\" could not be ejected: ") + error + QLatin1Char('.'),
                error};
    }
};
} // namespace

std::unique_ptr<CardEjector> systemCardEjector() {
    return std::make_unique<SystemCardEjector>();
}

QString whyCardNotEjectable() {
    return QStringLiteral("UDisks2 does not manage it");
}

QString howToEjectElsewhere() {
    return QStringLiteral("eject the card from the file manager");
}
