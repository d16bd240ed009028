#pragma once

#include "engine/core/Component.h"
#include "game/foundation/util/IdleNumber.h"

namespace game {

class BlockadeController;
class FloorIdle;

/// The stack of floors, on "HellFloorgrid". It shows the open floors and the first locked one, and unlocks that.
class FloorController : public engine::Component {
public:
    static void describe(engine::Binding<FloorController>& bind);

    /// The deepest open floor; empty while there is none.
    engine::Ref<engine::Object> bottomFloor;

    int getNumUnlockedFloors() const;
    /// Empty once all are open.
    engine::Ref<FloorIdle> getFloorToUnlock() const;
    /// The floor below those that were open when the scene began, or else the street.
    engine::Object& getFirstLockedRT() const { return firstLockedRT ? *firstLockedRT : *groundTop; }
    IdleNumber getMoneyOfAllBuckets() const;
    BlockadeController& blockade() const { return *blockadeView; }

    /// Offers the first locked floor, or puts its blockade in front of it.
    void SetUnlockPanelStatus();
    /// Not while a story scene is about to open, nor while the last floor is still being blasted free.
    bool canUnlockFloor() const;
    /// Opens the first locked floor, which has been paid or fought for.
    void UnlockFloor();

private:
    void start() override;
    engine::Routine bringStartIntoView();
    /// How far the view must rise to show the next floor's unlock buttons; 0 if the street cannot give way so far.
    float riseForNextUnlock() const;
    void applyWonFloorFight();
    void finishUnlock(int thisIdle);
    void showFloors();
    static void offerCashBoost(int thisIdle);

    engine::Ref<engine::Object> groundTop;
    engine::Ref<BlockadeController> blockadeView;
    engine::Ref<engine::Object> firstLockedRT;
    bool isUnlocking = false;
};

} // namespace game
