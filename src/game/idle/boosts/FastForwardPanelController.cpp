/*
 * Lets the player start the timed fast-forward with a video or buy the permanent one. `update`
 * derives the video button's label and availability from the boost's state, and a successful video
 * comes back through `onVideoWatched`, which starts the boost on the current business.
 */
#include "game/idle/boosts/FastForwardPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/shop/ShopManager.h"

namespace game {

ENGINE_COMPONENT(FastForwardPanelController);

void FastForwardPanelController::start() {
    onTap(this, "FastForwardButton", [this] { watch(fastForwardVideo()); });
    onTap(this, "BonusPanel/BuyButton", &FastForwardPanelController::BuyFastForwardBoost);
}

void FastForwardPanelController::BuyFastForwardBoost() {
    // The hub speeds the game up as soon as the player owns it.
    static_cast<void>(ShopManager::BuyPackage("fastforwardforever"));
}

void FastForwardPanelController::update() {
    using enum FastForwardBoost::State;
    // An owner counts as `Active` whatever the timer says. The video button therefore stays
    // disabled for them, as a video is wanted in `Idle` alone.
    const auto state = FastForwardBoost::isPermanent() ? Active : IdleManager::current()->fastForward.state();
    showVideoButton(child("FastForwardButton"),
                    state == Idle     ? "1711"
                    : state == Active ? "996"
                                      : "1740",
                    state == Idle);
    child("BonusPanel").setActive(!FastForwardBoost::isPermanent());
}

void FastForwardPanelController::onVideoWatched() {
    // Starting comes before saving, so the save is made with the boost already running.
    IdleManager::current()->fastForward.start();
    SaveLoadManager::Save();
    closePanel();
}

} // namespace game
