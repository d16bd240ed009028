/*
 * Runs the shop from a click on the shelf to the reveal of what came out. The confirm panel holds
 * the chosen kind; the buy button sends it to Safes, or first through a video for the free safe,
 * and a successful opening ends in handleRewardPanel, which closes the confirm window and opens
 * the reveal. Once the capos are collected, the legendary offer may follow. The capos are already
 * granted and the stock already reduced when the reveal starts.
 */
#include "game/capos/safes/SafePanelController.h"

#include "game/capos/cards/CapoReveal.h"
#include "game/capos/inventory/CapoInventoryController.h"
#include "game/capos/safes/SafeConfirmPanel.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/shop/Currency.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/tutorials/fight/HubTutorials.h"

namespace game {

using enum SafeRarityTypes;

ENGINE_COMPONENT(SafePanelController);

namespace {

void reportVideo(bool completed) {
    EventTrackingBase::startAdsetsEventRequest(VideoRequestors::FreeSafe, false, true, true, completed);
}

} // namespace

void SafePanelController::describe(engine::Binding<SafePanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(confirmPanel, bossMoneyText, bulletsText, handleBuyButtonClick, OpenAllSafe, FreeButtonClick);
}

void SafePanelController::start() {
    Safes::resetFreeSafeDate();
    isSafePanelOpen = true;
}

void SafePanelController::update() {
    bossMoneyText->get<engine::Text>().setText(std::to_string(GameManager::getBossMoney()));
    bulletsText->get<engine::Text>().setText(shortAmount(BulletManager::bullets));
}

void SafePanelController::OnExitButtonClicked() {
    isSafePanelOpen = false;
    CapoInventoryController::resetCapoList();
    closePanel();
}

void SafePanelController::onDestroy() {
    // Clears the shared flag also when the panel goes away without its exit button.
    isSafePanelOpen = false;
}

void SafePanelController::initConfirmPanel(SafeRarityTypes kind) {
    confirmPanel->open(kind);
}

bool SafePanelController::IsConfirmPanelOpen() const {
    return confirmPanel->object().isActive();
}

bool SafePanelController::isBusy() const {
    // Keeps a second click from opening another safe while a video runs or a reveal is open.
    return isWatchingVideo || CapoReveal::isOpen();
}

void SafePanelController::handleBuyButtonClick() {
    if (isBusy()) return;
    const SafeRarityTypes kind = confirmPanel->kind();
    if (kind == NormalSafe) {
        run(watchVideoForFreeSafe());
    } else if (kind == BulletSafe && !canPay(Currency::Bullets, Safes::getPriceForSafe(kind))) {
        engine::instantiate("NotEnoughBulletsPanel", child(".."));
    } else if (const auto opening = Safes::buy(kind, confirmPanel->chosenClass())) {
        revealOne(kind, *opening);
    }
}

void SafePanelController::OpenAllSafe() {
    if (isBusy()) return;
    std::vector<CapoGrant> grants = Safes::openAll(confirmPanel->kind());
    if (!grants.empty()) handleRewardPanel(confirmPanel->kind(), std::move(grants));
}

void SafePanelController::FreeButtonClick() {
    revealOne(NormalSafe, Safes::openFreeSafe());
}

engine::Routine SafePanelController::watchVideoForFreeSafe() {
    isWatchingVideo = true;
    const VideoResult video = co_await VideoAds::watch("FreeSafe", VideoRequestors::FreeSafe);
    isWatchingVideo = false;

    // A video that neither finished nor failed gives no safe and reports nothing.
    if (video) {
        FreeButtonClick();
        VideoReward{"Shop", "Chest"}.reportComplete("Safe");
        if (!ShopItemsManager::removeads) reportVideo(true);
    } else if (video.failed()) {
        VexLogger::Warning(" FreeSafeOpened Error" + video.text);
        reportVideo(false);
    }
}

void SafePanelController::revealOne(SafeRarityTypes kind, const CapoGrant& granted) {
    // Relies on the enum's order: normal, rare and legendary safes set the rarity that the offer
    // goes by, while bullet and class safes leave it as it was.
    if (kind <= LegendarySafe) rarityType = granted.capo->cardRarity();
    handleRewardPanel(kind == ClassSafe ? LegendarySafe : kind, {granted});
}

void SafePanelController::handleRewardPanel(SafeRarityTypes kind, std::vector<CapoGrant> grants) {
    confirmPanel->closePanel();
    CapoReveal::open(kind, std::move(grants)).onCollected.add(this, &SafePanelController::initLegendarySafeOffer);
    CheckIfTutArrowNeedsToBeDeactivated();
}

void SafePanelController::initLegendarySafeOffer() {
    if (rarityType != Capo::CapoRarityType::Legendary || platform::preferences().hasKey("LegendarySafeOffer")) return;
    engine::instantiate("shop/offers/LegendarySafeOffer", child(".."));
}

void SafePanelController::CheckIfTutArrowNeedsToBeDeactivated() {
    const auto arrow = engine::findObject("GUIOverlayCanvas/FightMenuPanel(Clone)/SafeAreaPanel/BottomNavBarPanel/"
                                          "ButtonsPanel/SafeInventoryButton/TutorialArrowParent");
    // The arrow goes once no rare or legendary safe is left in stock; a waiting free safe does not
    // count. The tutorial step is set only together with hiding the arrow, so with the arrow
    // already off it is left alone.
    if (!arrow || !arrow->isActiveSelf() || Safes::anyToOpen()) return;
    arrow->setActive(false);
    OpenSafeTutorial::setOpenSafeTutorialStep(4);
}

} // namespace game
