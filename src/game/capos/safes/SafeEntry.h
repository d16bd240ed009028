#pragma once

#include "engine/core/Component.h"
#include "game/capos/safes/SafeRarityTypes.h"

namespace game {

/// One safe on the shop's shelf, with its price or the stock that the player has of it.
class SafeEntry : public engine::Component {
public:
    static void describe(engine::Binding<SafeEntry>& bind);
    /// Fills a `PriceButton` with what opening one safe of that kind takes now.
    static void showPrice(const engine::Object& button, SafeRarityTypes kind);
    /// "Next free safe in 3h 05m 09s".
    static std::string freeSafeWaitText();

private:
    void start() override;
    void update() override;
    bool isOnSale() const;

    SafeRarityTypes kind = SafeRarityTypes::NormalSafe;
};

} // namespace game
