/*
 * Sells one manager of a unit, at once for half of his price or for the whole of it after a video.
 * `startDialog` stores the unit and the manager's position and fills in the amounts. The
 * half-price button and the callback for a watched video both end in `sell`, which takes the
 * stored position out, so one opening of the dialog sells at most one manager.
 */
#include "game/idle/managers/SellManagerPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/idle/managers/ManagerCard.h"
#include "game/idle/managers/RecruitManagerPanelController.h"
#include "game/idle/units/IdleBase.h"

namespace game {

namespace {

using engine::Text;

constexpr float shareWithoutVideo = 0.5f;

} // namespace

ENGINE_COMPONENT(SellManagerPanelController);

void SellManagerPanelController::describe(engine::Binding<SellManagerPanelController>& bind) {
    bind.inherit<VideoPanelController>();
    ENGINE_BIND(recruitPanel);
}

void SellManagerPanelController::startDialog(IdleBase& unit, int index) {
    idleInUse = unit;
    managerIndex = index;
    object().setActive(true);

    const ManagerObject& manager = unit.getIdleManagerIdle().GetManagerList().at(static_cast<std::size_t>(index));
    const double price = manager.priceOfManager;
    get<ManagerCard>("ManagerPanel").show(manager);
    get<Text>("ManagerPanel/MoneyBoughtAmount").setText(shortAmount(price));
    get<Text>("SellButton100Percent/Price").setText(shortAmount(price));
    // For a price of 300 this button shows 150, the same share that `sell` is given on a tap.
    get<Text>("SellButton50Percent/Price").setText(shortAmount(price * static_cast<double>(shareWithoutVideo)));
}

void SellManagerPanelController::start() {
    onTap(this, "SellButton50Percent", &SellManagerPanelController::OnSellButton50PercentButtonClicked);
    onTap(this, "SellButton100Percent", &SellManagerPanelController::OnSellButton100PercentButtonClicked);
}

void SellManagerPanelController::OnSellButton50PercentButtonClicked() {
    sell(shareWithoutVideo);
}

void SellManagerPanelController::OnSellButton100PercentButtonClicked() {
    // Nothing is sold yet: `onVideoWatched` sells with a share of 1, and a failed video closes the
    // panel with the manager kept.
    watch({.placement = "SellManager",
           .requestor = VideoRequestors::SellManager,
           .reward = {"SellManager", "SellManager"},
           .attributionKey = "SellManager",
           .leadsToAdFreeOffer = false});
}

void SellManagerPanelController::update() {
    showVideoButton(child("SellButton100Percent"), "watchandsell");
}

void SellManagerPanelController::sell(float share) {
    // The position is emptied before the sale, so a second call, such as another tap while the
    // panel closes, returns without selling again.
    const std::optional<int> index = std::exchange(managerIndex, std::nullopt);
    if (!index) return;

    idleInUse->getIdleManagerIdle().sellManager(*index, share);
    playSound("cash");
    recruitPanel->staffChanged();
    closePanel();
}

} // namespace game
