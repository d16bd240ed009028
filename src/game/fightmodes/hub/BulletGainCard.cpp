/*
 * Fills the hub's bullet card from the static state of BulletManager and StoryQuestManager, and
 * opens the panels behind its three buttons. The hub calls refresh() whenever it updates its
 * cards, so texts, fill and lock are polled and need no events. The exchange's exclamation mark is
 * outside that cycle: it is worked out when the card is enabled and put out when the shop opens.
 */
#include "game/fightmodes/hub/BulletGainCard.h"

#include "engine/base/Numbers.h"
#include "game/fightmodes/FirstTimeStep.h"
#include "game/fightmodes/bullets/BulletExchange.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/bullets/CollectBulletPanelController.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

// With the counter at 1, the lock shows for 0 to 4 points and goes at 5.
constexpr int lastLockedPoint = 4;

// Needs the hub in the scene, since inScene() can come back empty. What is instantiated under this
// object is hidden along with the hub when a fight begins.
engine::Object& hub() {
    return FightMenuPanelController::inScene()->object();
}

} // namespace

ENGINE_COMPONENT(BulletGainCard);

void BulletGainCard::onEnable() {
    HandleExchangeButtonExclamationMark();
}

void BulletGainCard::HandleExchangeButtonExclamationMark() {
    child("ExchangeButton/ExclamationMark").setActive(BulletExchange::isWorthAVisit());
}

void BulletGainCard::start() {
    onTap(this, "CollectButton", &BulletGainCard::openBulletPanel);
    onTap(this, "ExchangeButton", &BulletGainCard::OpenBulletShopButton);
    onTap(this, "InfoButton", &BulletGainCard::OpenBulletGainInfoPanel);
}

void BulletGainCard::refresh() {
    const std::string rate = shortAmount(BulletManager::getBulletProduction());
    get<engine::Text>("ProductionText").setText(rate + "/" + localize("minutes_shortcut"));
    get<engine::Text>("CollectImage/ClaimText_1").setText(shortAmount(engine::roundEven(BulletManager::bulletsStored)));
    get<engine::Image>("CollectImage/LoadingCircle").setFillAmount(BulletManager::storeFill());
    ActivateOfflineBulletNotification(BulletManager::bulletProductionStorageFull);

    // The counter starts at 0, so 1 is the second chapter.
    const bool isSecondChapter = StoryQuestManager::chapterCounter == 1;
    child("LockedPanel").setActive(isSecondChapter && StoryQuestManager::chapterPoints <= lastLockedPoint);
}

void BulletGainCard::ActivateOfflineBulletNotification(bool isFull) {
    child("CollectButton/ExclamationMark").setActive(isFull);
    child("CollectImage/Glow").setActive(isFull);
}

void BulletGainCard::openBulletPanel() {
    TrackCollectBullets();
    CollectBulletPanelController::open(engine::getObject("GUIOverlayCanvas"));
}

void BulletGainCard::OpenBulletShopButton() {
    TrackExchangeBullets();
    engine::instantiate("BulletShop", hub());
    // Nothing in refresh() lights the mark again; that waits for the next onEnable().
    child("ExchangeButton/ExclamationMark").setActive(false);
}

void BulletGainCard::OpenBulletGainInfoPanel() {
    engine::instantiate("BulletGainInfoPanel", hub());
}

void BulletGainCard::TrackCollectBullets() {
    if (StoryQuestManager::chapterCounter == 1) reportFirstTime(TutorialStep::OfflineBulletsPanelOpened);
}

void BulletGainCard::TrackExchangeBullets() {
    if (StoryQuestManager::chapterCounter == 2) reportFirstTime(TutorialStep::ExchangeBulletPanelOpened);
}

} // namespace game
