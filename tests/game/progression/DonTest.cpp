/*
 * Plays the Don's offer from his appearance to the reward, then checks the gifts, the cash amount
 * and its picture one by one. The first tests wait for him in the running game, while the later
 * ones skip the wait by opening his scene or building a DonOffer directly.
 */
#include "ProgressionTest.h"
#include "engine/base/Log.h"
#include "game/progression/don/DonOffer.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/video/RewardedVideos.h"

namespace game {
namespace {

class Don : public ProgressionTest {
protected:
    Don() {
        reachChapter(2);
        platform::preferences().setInt("AdsWatched", 1);
    }

    // Checks both sides of the moment: for 90 seconds he must be absent at 88 and visible within
    // the five seconds that follow.
    void awaitDon(int seconds) {
        wait(seconds - 2);
        EXPECT_FALSE(isVisible("DonBonus/Don"));
        play("until DonBonus/Don 5\nwait 1");
    }
};

TEST_F(Don, HisOfferCanBeLetPassTurnedDownOrTakenForAVideo) {
    awaitDon(90);
    // Left alone, he goes away without a tap.
    play("until-gone DonBonus/Don 16");
    awaitDon(119);
    tap({"DonBonus/Don", "Close_Button"});

    awaitDon(119);
    // Fixes the gift so that the gain is known: 25 on top of the earlier amount.
    platform::preferences().setString("Bonus", "BossMoney");
    const int before = GameManager::getBossMoney();
    tap({"DonBonus/Don", "BonusButton"});
    play("until-scene Congratulations");
    EXPECT_FALSE(isOpen("DonBonusScene"));
    // The reward is read after a restart, so it must have been saved and not just shown.
    restart();
    open("Scene_A1");
    EXPECT_EQ(GameManager::getBossMoney(), before + 25);
}

TEST_F(Don, AFailedVideoSaysSoAndLeavesHisOfferOpenForAnother) {
    VexLogger::LogLevel = 3;
    awaitDon(90);
    std::string lines;
    engine::log::setListener([&lines](engine::log::Level, std::string_view line) { lines += line; });
    // Fails one show only, so the second tap further down can succeed.
    platform::videos().failNextShow();
    tap({"DonBonus/Don", "BonusButton"});
    play("wait 2");
    // The listener refers to the local `lines` and must be removed before that goes out of scope.
    engine::log::setListener({});
    EXPECT_THAT(lines,
                testing::HasSubstr("DonBonusPanelController.OnVideoWatched() Error:Rewarded VideoAd Show Failed"));
    ASSERT_TRUE(isOpen("DonBonusScene"));

    tap({"BonusButton"});
    play("until-scene Congratulations");
}

TEST_F(Don, EveryGiftCanBeShownAndGranted) {
    ShopItemsManager::removeads = true;
    for (const DonOffer::Bonus bonus : engine::enumValues<DonOffer::Bonus>()) {
        for (const int epic : {0, 1}) {
            // Gift and rarity are stored before the scene is loaded, because the scene takes its
            // offer from them.
            platform::preferences().setString("Bonus", engine::enumName(bonus));
            platform::preferences().setInt("EpicDon", epic);
            SceneChangeManager::UnloadAllAdditiveScenesAndLoadNewAdditive("DonBonusScene");
            play("wait 0.5\ntap BonusButton\nuntil-scene Congratulations 1");
        }
    }
    // Over all rounds of both loops, each of these two safes is granted exactly once.
    EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe), 1);
    EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::LegendarySafe), 1);
}

TEST_F(Don, HisCashGrowsWithTheFurthestBusiness) {
    ownBusinesses({"B1", "D1"});
    GameManager::getSceneInfo("D1")->IdleCash = 1000;
    // The 1000 is the idle cash of D1, the further of the two businesses: 2 * 4500 * 1000 =
    // 9,000,000.
    EXPECT_DOUBLE_EQ((DonOffer{DonOffer::Bonus::Cash, true}.amount()), 2 * 4500 * 1000);
}

TEST_F(Don, HisCashShowsTheCitysNotesAndMiamiGetsNewYorks) {
    const std::pair<std::string_view, std::string> cases[] = {
        {"A1", "items/cashNewYork"}, {"B3", "items/cashHollywood"}, {"A5", "items/cashNewYork"}};
    for (const auto& [sceneId, picture] : cases) {
        // Picture and amount depend on the active scene, so it is set before the offer is asked.
        GameManager::setActiveSceneId(sceneId);
        const DonOffer offer{DonOffer::Bonus::Cash, false};
        EXPECT_EQ(offer.picture(), picture) << sceneId;
        EXPECT_EQ(offer.text(), shortAmount(offer.amount())) << sceneId;
    }
}

} // namespace
} // namespace game
