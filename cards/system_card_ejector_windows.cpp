// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/system_card_ejector.h"

namespace {
// Windows ejects through Explorer's "Eject" until the program asks the drive itself.
class NoCardEjector : public CardEjector {
  public:
    bool canEject(const LocalPath&) const override { return false; }
    EjectResult eject(const LocalPath&) const override {
        return EjectResult{false, QStringLiteral("Eject the card from Explorer."),
                           QStringLiteral("not supported on this system")};
    }
};
} // namespace

std::unique_ptr<CardEjector> systemCardEjector() {
    return std::make_unique<NoCardEjector>();
}
