#pragma once

#include "engine/core/Component.h"

namespace game {

class FloorIdle;

/// The buttons on a locked floor. Every other floor must be won in a fight; the rest cost cash or boss money.
class FloorUnlockPanel : public engine::Component {
public:
    static void describe(engine::Binding<FloorUnlockPanel>& bind);
    static bool isWonByFight(int floorNumber) { return floorNumber > 1 && floorNumber % 2 == 1; }

private:
    void start() override;
    void showPrices();
    void unlockWithCash();
    void unlockWithBossMoney();

    engine::Ref<FloorIdle> floor;
    engine::Ref<engine::Object> cashButton;
    engine::Ref<engine::Object> superCashButton;
    engine::Ref<engine::Object> fightButton;
};

} // namespace game
