#include "game/progression/don/DonBonus.h"

#include "engine/animation/Animator.h"
#include "game/foundation/Foundation.h"
#include "game/progression/don/DonBonusController.h"

namespace game {

namespace {

/// The length of the state "DonBonusIntro".
constexpr float visitSeconds = 15;
constexpr double leavingSeconds = 1;

} // namespace

ENGINE_COMPONENT(DonBonus);

void DonBonus::describe(engine::Binding<DonBonus>& bind) {
    ENGINE_BIND(OnDonBonusClicked, DonBonusDenied, SelfDestruct, openShop);
}

void DonBonus::show(const DonOffer& brought) {
    offer = brought;
    get<engine::Image>("Don/Bubble/Reward").setSprite(offer.picture());
    child("Don/Golden").setActive(offer.isEpic);
    playSound("horn");
}

void DonBonus::OnDonBonusClicked() const {
    auto& animator = get<engine::Animator>();
    // While a dialogue is due his panel would not open, and he would be gone with nobody to end the offer.
    if (!animator.isIn("DonBonusIntro") || SceneChangeManager::waitingForStorySceneToLoad) return;

    DonBonusController::reactionTimeOnClick = animator.currentState().normalizedTime * visitSeconds;
    SceneChangeManager::LoadSceneAdditive("DonBonusScene");
    animator.setTrigger("ClosePanel");
}

void DonBonus::DonBonusDenied() const {
    offer.report(false, visitSeconds);
}

void DonBonus::SelfDestruct() {
    scripts<DonBonusController>().resetTimer();
}

void DonBonus::CloseAndDestroy() {
    get<engine::Animator>().setTrigger("ClosePanel");
    object().destroyAfter(leavingSeconds);
}

void DonBonus::openShop() {
    SceneChangeManager::LoadShopWithPanel("removeads");
}

} // namespace game
