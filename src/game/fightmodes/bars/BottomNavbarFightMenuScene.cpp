/*
 * Sets the lock and the marks anew on each update from state held elsewhere, so nobody has to
 * report a change here.
 */
#include "game/fightmodes/bars/BottomNavbarFightMenuScene.h"

#include "game/fightmodes/bullets/BulletGrant.h"
#include "game/fightmodes/bullets/BulletInventoryController.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

constexpr int loyaltyChapter = 3;

} // namespace

ENGINE_COMPONENT(BottomNavbarFightMenuScene);

void BottomNavbarFightMenuScene::update() {
    const engine::Object& bulletsButton = child("ButtonsPanel/BulletsButton");
    const bool isUnlocked = BulletInventoryController::isUnlocked();
    bulletsButton.child("LockedState").setActive(!isUnlocked);
    bulletsButton.child("UnlockedState").setActive(isUnlocked);
    // A locked button shows no mark, even if a grant is ready.
    bulletsButton.child("ExclamationMark").setActive(isUnlocked && BulletGrant::isReady());

    // In chapter 2 the mark stays hidden whatever the shop says; from 3 on the shop's answer
    // decides.
    child("ButtonsPanel/CapoOfferButton/ExclamationMark")
        .setActive(StoryQuestManager::chapterCounter >= loyaltyChapter && ShopItemsManager::isLoyaltyAvailable());
}

} // namespace game
