/*
 * Shows the player's currencies and the bullet store by polling the managers, not by listening for
 * changes. `start` decides once, from story and tutorial progress, whether the boss money and
 * bullet panels appear. After that `update` rewrites the texts and the store's bar whenever more
 * than `refreshSeconds` have gathered.
 */
#include "game/ui/bars/TopNavBarController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/bullets/CollectBulletPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/ProductionHub.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

namespace game {

namespace {

constexpr float refreshSeconds = 0.5f;
constexpr int lastStepWithoutBossMoney = 39;
constexpr int lastPointWithoutBullets = 6;

// Either condition is enough: a finished chapter counts even if the saved tutorial step is still
// 39 or lower.
bool knowsBossMoney() {
    return StoryQuestManager::chapterCounter >= 1 || TutorialSettings::GetInt(firstSceneId) > lastStepWithoutBossMoney;
}

bool knowsBullets() {
    const int chaptersDone = StoryQuestManager::chapterCounter;
    // The points matter in the second chapter only: with one chapter done, 6 points still hide the
    // bullets and 7 show them. From two chapters on they show whatever the points are.
    return chaptersDone >= 2 || (chaptersDone == 1 && StoryQuestManager::chapterPoints > lastPointWithoutBullets);
}

} // namespace

ENGINE_COMPONENT(TopNavBarController);

void TopNavBarController::describe(engine::Binding<TopNavBarController>& bind) {
    ENGINE_BIND(CashRewards, BossMoneyRewards, BulletsRewards, OpenBulletPanel);
}

void TopNavBarController::start() {
    child("CurrencyPanel/SUPERCASH BACKGROUND").setActive(knowsBossMoney());
    child("CurrencyPanel/BULLETS").setActive(knowsBullets());
}

void TopNavBarController::update() {
    // Unscaled time keeps the figures current even while the game's clock is slowed or halted.
    pollingTime += engine::clock().unscaledDeltaTime();
    if (pollingTime <= refreshSeconds) return;

    pollingTime = 0;
    refresh();
    refreshBullets();
}

void TopNavBarController::refresh() {
    const engine::Object& panel = child("CurrencyPanel");
    const auto business = findScripts<ProductionHub>();
    // Without a business in the scene the rate is a default `IdleNumber`, so the text is still
    // written.
    const IdleNumber rate = business ? business->currentIdleCash() : IdleNumber();

    panel.get<engine::Text>("CASH/CashText").setText(GameManager::getCashMoney().ToString());
    panel.get<engine::Text>("IDLE CASH/IdleCashText").setText(rate.ToString() + localize("perSecond"));
    panel.get<engine::Text>("SUPERCASH BACKGROUND/SuperCashText").setText(std::to_string(GameManager::getBossMoney()));
}

void TopNavBarController::refreshBullets() {
    const float fill = BulletManager::storeFill();

    const engine::Object& group = child("CurrencyPanel/BULLETS");
    const engine::Object& store = group.child("ExtraBulletsPanel");
    group.get<engine::Text>("BulletsText").setText(shortAmount(BulletManager::bullets));
    store.get<engine::Text>("ExtraBulletsText")
        .setText("+" + shortAmount(engine::roundEven(BulletManager::bulletsStored)));
    store.get<engine::Image>("LoadingBar").setFillAmount(fill);
    // The texts and the bar are set even on a hidden store, but the animator is left alone until
    // the store is active. Its two flags are always opposites, with a fill of exactly 1 counting
    // as full.
    if (!store.isActive()) return;

    store.get<engine::Animator>().setBool("Full", fill >= 1);
    store.get<engine::Animator>().setBool("Regular", fill < 1);
}

void TopNavBarController::OpenBulletPanel() {
    if (DoubleClickSuppressor::suppress()) return;

    CollectBulletPanelController::open(engine::getObject("Canvas"));
}

} // namespace game
