/*
 * Plays raids on an idle business from start to finish: a raid hits the base, a floor or the
 * elevator, is ignored, defended or left behind, and its effects are read back. The fixture saves
 * the progress and opens the business; defend() then carries a raid through its buttons into the
 * fight scene, where the inherited fight() decides it. Blockades and boosts are static state of
 * CapoAttackController, so they can be read from either scene.
 */
#include "FightSceneTest.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/fight/raids/FloorAttackController.h"
#include "game/fight/raids/FloorBoost_FX.h"
#include "game/fight/results/RaidPanels.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/accounts/Attribution.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

using Raider = CapoAttackController;

/// The first business, with two floors, in a chapter that has raids.
class Raids : public FightSceneTest {
protected:
    // The base constructor has already opened the fight scene. Chapter and level are set and saved
    // before Scene_A1 opens, so that the business starts with them in place.
    Raids() {
        reachChapter(4);
        FightLevelManager::level = 5;
        FightSystemPersistency::saveToJson();
        open("Scene_A1");
        while (IdleManager::current()->floorStack().getNumUnlockedFloors() < 2) {
            IdleManager::current()->floorStack().UnlockFloor();
            wait(4);
        }
    }

    // Fetched from the current IdleManager on every call, since a fight replaces the scene between
    // two readings.
    static double floorCapacity() { return IdleManager::current()->getFloorIdle(-2)->getCurrentIdleCapacity(); }

    // Ends in the fight scene and leaves placing the capo and starting the battle to fight(). The
    // blockade must be gone by then, before the fight is decided.
    void defend() {
        scripts<Raider>().InitAttack(IdleType::Base);
        play(R"(wait 1
                tap "BaseAttack_FX Variant/Button"
                wait 0.5
                tap StartFightPanelAttack/Defend
                until-scene FightSystemScene
                wait 2)");
        EXPECT_FALSE(Raider::isAnyBlockadeActive());
        EXPECT_EQ(FightLevelManager::currentFightMode, FightModes::Attack);
    }
};

TEST(RaidTarget, IsThePartWithABacklogElseTheBaseOrTheFloor) {
    // With 20 and 10 unchanged, a first value of 6 gives the floor, 7 the base and 30 the floor
    // again, so no single threshold decides.
    EXPECT_EQ(Raider::getLowestProductionPart({7, 20, 10}), IdleType::Base);
    EXPECT_EQ(Raider::getLowestProductionPart({6, 20, 10}), IdleType::Floor);
    EXPECT_EQ(Raider::getLowestProductionPart({0, 20, 0}), IdleType::Base);
    EXPECT_EQ(Raider::getLowestProductionPart({30, 20, 10}), IdleType::Floor);
    EXPECT_EQ(Raider::getLowestProductionPart({.moneyInBuckets = 101, .elevatorCapacity = 1}), IdleType::Elevator);
    // The same 30, 20, 10 that gave the floor now gives the base: with 101 against 1 in both
    // pairs, the base comes before the elevator.
    EXPECT_EQ(Raider::getLowestProductionPart({30, 20, 10, 101, 1, 101, 1}), IdleType::Base);
}

TEST_F(Raids, AnIgnoredOneBlocksFor45SecondsAndLeavesAfter60) {
    wait(170);
    EXPECT_FALSE(Raider::isAnyBlockadeActive());
    // The waits add up from the moment the button appears: at 44 seconds the floor is blocked, at
    // 46 it is free while the button remains, and at 62 the raid is gone.
    play("until FloorAttack_FX/Button 12\nwait 44");
    EXPECT_TRUE(Raider::floorBlockadeActive);
    EXPECT_EQ(Raider::floorToBlock, 1);
    wait(2);
    EXPECT_FALSE(Raider::isAnyBlockadeActive());
    EXPECT_TRUE(isVisible("FloorAttack_FX/Button"));
    wait(16);
    EXPECT_FALSE(engine::findObject("FloorAttack_FX(Clone)"));
}

TEST_F(Raids, ADefendedOnePaysAndBoostsItsPartForAMinute) {
    const double capacity = floorCapacity();
    defend();
    // The raid was started on the base; changing the part before the fight is won sends the boost
    // to the floor, whose capacity was read at the start.
    Raider::currentIdleType = IdleType::Floor;
    const double bullets = BulletManager::bullets;
    fight(true, "AttackWonPanel");
    EXPECT_DOUBLE_EQ(BulletManager::bullets, bullets + 5 * BulletManager::getBulletProduction());
    EXPECT_EQ(textAt("Reward02/AmountText"), "Floor x10");
    // The bullets of a defended raid are written out whole, also a late business's.
    engine::findAny<AttackWonPanel>()->fill(462.5e12);
    EXPECT_EQ(textAt("Reward01/AmountText"), "462500000000000");

    // The boost is checked about 55 and 62 seconds after the return, on either side of the minute.
    play("tap AttackWonPanel/CollectButton\nuntil-scene Scene_A1\nwait 55");
    EXPECT_DOUBLE_EQ(floorCapacity(), 10 * capacity);
    EXPECT_TRUE(engine::findAny<FloorBoost_FX>());
    wait(7);
    EXPECT_DOUBLE_EQ(floorCapacity(), capacity);
    EXPECT_FALSE(engine::findAny<FloorBoost_FX>());
}

TEST_F(Raids, ALostOneIsRetriedForFreeThenForAVideoThenForBossMoney) {
    defend();
    GameManager::setBossMoney(10);
    fight(false, "AttackLostPanel");
    play("tap TryAgainFreeButton");
    EXPECT_TRUE(FightManager::attackBuff);
    fight(false, "AttackLostPanel");
    play("tap TryAgainAdButton\nuntil-gone AttackLostPanel\nuntil-gone TitleCard");
    fight(false, "AttackLostPanel");
    // The price shown equals the whole balance of 10, so this retry empties it and the fourth loss
    // meets a button that cannot be paid for.
    play("expect TryAgainBossMoneyButton/OkText 10\ntap TryAgainBossMoneyButton");
    EXPECT_EQ(GameManager::getBossMoney(), 0);

    fight(false, "AttackLostPanel");
    EXPECT_TRUE(looksGrey("TryAgainBossMoneyButton")) << "the boss money is spent";
    play("tap TryAgainBossMoneyButton\nuntil-scene NotEnoughBossMoney\nwait 0.6\nback\nwait 1");
    play("tap EndGameButton\nuntil-scene Scene_A1\nwait 1");
    EXPECT_FALSE(FightManager::attackBuff || Raider::attackFight || Raider::isAnyBoostActive());
}

TEST_F(Raids, WithoutVideosTheVideoRetryStartsAtOnceAndStillCountsAsAWatchedVideo) {
    ShopItemsManager::removeads = true;
    ShopItemsManager::SaveShopItemsToJSON();
    defend();
    fight(false, "AttackLostPanel");
    play("tap TryAgainFreeButton");
    fight(false, "AttackLostPanel");
    // Read after the free retry and right before the tap, so the comparison covers the video retry
    // alone.
    const int videosShown = ShopItemsManager::totalAdsWatched;
    play("tap TryAgainAdButton\nuntil-gone AttackLostPanel");

    EXPECT_EQ(ShopItemsManager::totalAdsWatched, videosShown) << "no video was shown";
    EXPECT_TRUE(FightManager::attackBuff);
    const auto events = platform::attribution().sentEvents();
    EXPECT_NE(std::ranges::find(events, "adComplete", &platform::Attribution::Event::name), events.end());
}

// The overview's row of a raided stage offers the defence beside the stage's own level-up, each clear of the other.
TEST_F(Raids, TheOverviewOffersTheDefenceBesideTheLevelUp) {
    for (const auto& [part, row] :
         {std::pair{IdleType::Base, "BaseEarningsPanel"}, std::pair{IdleType::Elevator, "ElevatorEarningsPanel"}}) {
        scripts<Raider>().InitAttack(part);
        play("wait 1\ntap IdleOverviewButton\nwait 1\ncheck");
        play(fmt::format(
            "tap {}/OpenButton\nuntil LevelPanel/ExitButton 3\nwait 0.5\ntap LevelPanel/ExitButton\nwait 1", row));
        EXPECT_TRUE(isVisible(std::string(row) + "/AttackPanel/DefendButton"));
        play("back\nwait 1");
    }
    // The loop ends with the elevator raided, so it is that row whose button leads to the fight.
    play("tap IdleOverviewButton\nwait 1\ntap ElevatorEarningsPanel/AttackPanel/DefendButton\nuntil-scene "
         "FightSystemScene");
    EXPECT_FALSE(Raider::isAnyBlockadeActive());
}

TEST_F(Raids, OneLeftBehindDoesNotBlockABusinessWithOneFloor) {
    scripts<Raider>().InitAttack(IdleType::Elevator);
    SceneChangeManager::LoadScene("Scene_B1");
    play("until-scene Scene_B1\nwait 1");
    EXPECT_FALSE(Raider::isAnyBlockadeActive());
}

TEST_F(Raids, TheDevelopersButtonsOnlyShowThings) {
    auto& buttons = engine::getObject("Scripts").add<FloorAttackController>();
    buttons.number = 3;
    buttons.time = 250;
    buttons.InitElevatorAttack();
    buttons.BoostLift();
    wait(2);
    EXPECT_EQ(engine::getObject("ElevatorAttack_FX Variant(Clone)").child("Enemies").childCount(), 3);
    EXPECT_TRUE(textAt("Button/TimeText").starts_with("02:58:"));
    // The enemies and the countdown are on show, yet the static raid state reports neither a
    // blockade nor a boost.
    EXPECT_FALSE(Raider::isAnyBlockadeActive() || Raider::isAnyBoostActive());

    buttons.BoostLift();
    wait(1);
    EXPECT_FALSE(engine::findAny<FloorBoost_FX>());
}

} // namespace
} // namespace game
