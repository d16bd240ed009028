/*
 * Draws the stamp card from the counters in ShopItemsManager and pays the stages that are due. The
 * panel holds no state of its own: collecting changes the shared flags, saves, and draws the card
 * from them again.
 */
#include "game/shop/scene/StampCardPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"

namespace game {
namespace {

constexpr int firstRewardBossMoney = 500;

struct Stage {
    int stamps;
    // Refers to the flag in ShopItemsManager itself, so setting it through a const Stage, or
    // through a fresh copy from stages(), still takes effect.
    bool& collected;
    void (*pay)();

    // With 7 stamps and only the first stage collected, the stage at 6 is due and the one at 10 is
    // not.
    bool isDue() const { return ShopItemsManager::stampsCollected >= stamps && !collected; }
};

std::array<Stage, 3> stages() {
    return {{
        {3, ShopItemsManager::stampStage1Collected, [] { GameManager::addBossMoney(firstRewardBossMoney); }},
        {6, ShopItemsManager::stampStage2Collected, &ShopManager::getMysteryBoost},
        {10, ShopItemsManager::stampStage3Collected, &ShopManager::getSuperMysteryBoost},
    }};
}

} // namespace

ENGINE_COMPONENT(StampCardPanelController);

void StampCardPanelController::start() {
    onTap(this, "Content/Button", &StampCardPanelController::OnCollectButtonClicked);
    showCard();
}

void StampCardPanelController::showCard() const {
    // Sibling indices begin at 0, so 4 stamps light up places 0 to 3.
    for (const auto& place : child("Content/Card/Places").children())
        place->child("Stamp").setActive(place->siblingIndex() < ShopItemsManager::stampsCollected);
    for (const Stage& stage : stages())
        child("Content/Rewards/At" + std::to_string(stage.stamps) + "/Done").setActive(stage.collected);
    get<engine::Button>("Content/Button").setInteractable(std::ranges::any_of(stages(), &Stage::isDue));
}

void StampCardPanelController::OnCollectButtonClicked() {
    // One tap pays all the stages that are due, not just the lowest.
    for (const Stage& stage : stages()) {
        if (!stage.isDue()) continue;
        stage.collected = true;
        stage.pay();
    }
    if (ShopItemsManager::stampStage3Collected) ShopItemsManager::addStamp(0);

    ShopItemsManager::saveWithGame();
    playSound("coin");
    showCard();
}

} // namespace game
