#pragma once

#include "engine/core/Component.h"

namespace game {

class FloorIdle;

/// The police blockade in front of every fifth floor. Cash starts its countdown; videos shorten it, and boss money
/// ends it. Each business has one of these, which lies over the blocked floor; `GameSceneManager` keeps the state.
class BlockadeController : public engine::Component {
public:
    static void describe(engine::Binding<BlockadeController>& bind);
    /// Of the open business.
    static BlockadeController& GetInstance();
    /// "1d:2h:03m", or "2h:03m:04.5s".
    static std::string TimeSpanToString(double seconds);

    /// Starts the blockade of that floor or takes it up again, unless it is over.
    void beginBlockade(FloorIdle& floor);
    void Unblock();
    /// Spends a blockade basher, or says where to get one. No button offers it.
    void onBlockadeBasherButtonClicked();

private:
    void start() override;
    void update() override;
    void showPrice();
    void showCountdown();
    void showVideoButton();

    void onUnblockButtonClicked();
    void onBossMoneyButtonClicked();
    engine::Routine shortenByVideo();
    void buyBlockadeRemove();
    static void reportRemoval(int thisIdle);

    engine::Ref<FloorIdle> floorIdle;
    engine::RoutineHandle video;
};

} // namespace game
