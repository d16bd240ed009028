/*
 * Runs the developer scripts in three ways: by calling them directly, by placing them in a small
 * scene built from XML, or by tapping the buttons they show over a game scene. Results are read
 * from static state, from what is on the screen, or from log lines caught by a listener. That
 * listener is set on the engine's log but fills a vector local to the test, so it is cleared
 * before the vector goes out of scope.
 */
#include "game/devtools/DevTools.h"
#include "game/devtools/scripts/DeveloperScripts.h"
#include "game/foundation/online/account/UserController.h"
#include "game/ui/rewards/SuperCashFlyer.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The unnamed namespace is reopened further down, and within one translation unit it stays the
// same namespace, so the tests there use this fixture too.
class Scripts : public support::GameTest {};

TEST_F(Scripts, TheShippedRewardsTableAgreesWithTheChapters) {
    const std::vector<std::string> report = DevTools::runSimulator(*DevTools::find("RewardsCheck"), [] { frames(1); });
    ASSERT_EQ(report.size(), 1U);
    EXPECT_TRUE(report[0].starts_with("Chapter:4\nQuest Amount :True\n")) << report[0];
    EXPECT_EQ(report[0].find("False"), std::string::npos) << report[0];
    // 68 blocks of four lines make 272 line ends. The count matters because a report cut short
    // would also contain no "False".
    EXPECT_EQ(std::ranges::count(report[0], '\n'), 68 * 4);
}

TEST_F(Scripts, TheDetectorIsKeptOnce) {
    TextComponentDetector& first = TextComponentDetector::GetInstance();
    EXPECT_EQ(&TextComponentDetector::GetInstance(), &first);
}

TEST_F(Scripts, TheMailSampleListsAndDeletesTheFirstAccountsMails) {
    loadXml(R"(<Object name="Scripts"/>)");
    UserController::RequestCreateUser();
    // The account request gets some frames to be answered, and the id is asserted before the mail
    // scene opens because the sample works on that first account.
    frames(10);
    ASSERT_EQ(UserController::GetUserId(), "1");
    open("DevScripts", engine::LoadMode::Added);
    frames(5);
    play("tap Buttons/MailButton\nwait 0.5");
    EXPECT_EQ(textAt("MailSample/Mails/Viewport/Content/MailRow(Clone)/ItemText"), "Welcome to the family");
    play("tap MailRow(Clone)/CollectButton\nwait 0.5");
    EXPECT_FALSE(isVisible("MailRow(Clone)"));

    EXPECT_FALSE(engine::findAny<SuperCashFlyer>());
    play("tap Buttons/CashButton\nwait 0.5");
    EXPECT_TRUE(engine::findAny<SuperCashFlyer>()) << "the scene's own bar takes the flight";
}

} // namespace
} // namespace game

#include "engine/base/Log.h"
#include "game/devtools/scripts/DebugScripts.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/progression/quarter/QuarterPanelData.h"
#include "game/shop/ShopManager.h"
#include "platform/files/Preferences.h"

namespace game {
namespace {

// The cop takes 1e29, and only when the cash is strictly greater: 2e29 becomes 1e29, and the
// second call, with exactly the price in hand, changes nothing.
TEST_F(Scripts, TheCopIsPaidOnlyFromMoreThanHisPrice) {
    GameManager::setActiveSceneId("A1");
    GameManager::setCashMoney(Location::Location1, 2e29);
    PayCop::PayTheCop();
    EXPECT_EQ(GameManager::getCashMoney(Location::Location1).getValue(), 1e29);
    PayCop::PayTheCop();
    EXPECT_EQ(GameManager::getCashMoney(Location::Location1).getValue(), 1e29);
}

// These lines are for the developer at the desk, so the game's own log level, which hides its chatter, holds none back.
TEST_F(Scripts, TheDevelopersLinesReachTheLogWhateverItsLevel) {
    std::vector<std::string> logged;
    engine::log::setListener([&](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
    // The starting level is part of the claim: at a more talkative one, hearing the lines would
    // prove nothing.
    ASSERT_EQ(VexLogger::LogLevel, 1);

    GameManager::setActiveSceneId("A1");
    GameManager::setCashMoney(Location::Location1, 1e29);
    PayCop::PayTheCop();
    // The result is taken without suspending, since the uninitialized shop answers at once; the
    // refusal also writes the BuyProductID line looked for below.
    EXPECT_FALSE(ShopManager::BuyPackage("bossmoney1").await_resume());
    loadXml(R"(<Object name="Watcher"><DebugStuff active="true"/></Object>)");
    play("tap 540 1080\nwait 0.3");
    engine::log::setListener({});

    for (const std::string_view line : {"Not Enough Cash", "BuyProductID FAIL. Not initialized.", "MouseButtonDown!!!",
                                        "Mouse position: (", "MouseButtonDown handling ended!!!"}) {
        const bool heard = std::ranges::any_of(logged, [&](const std::string& each) { return each.starts_with(line); });
        EXPECT_TRUE(heard) << line;
    }
}

TEST_F(Scripts, TheShopSceneDeliversAtOnceAndThenEveryTenSeconds) {
    loadXml(R"(<Object name="Shop"><TestShopSCene/></Object>)");
    GameManager::setBossMoney(0);
    // The stored text cannot be read as a number, and the first delivery must come all the same.
    // From there 300 arrives within two frames, nothing more by 5 seconds, and the second 300 by
    // 11 seconds, once the ten have passed.
    platform::preferences().setString("DoughtDailyDelivery", "not a number");
    frames(2);
    EXPECT_EQ(GameManager::getBossMoney(), 300);
    wait(5);
    EXPECT_EQ(GameManager::getBossMoney(), 300);
    wait(6);
    EXPECT_EQ(GameManager::getBossMoney(), 600);
}

TEST_F(Scripts, TheScrollTargetTestLightsTheQuarter) {
    DebugStuff::TestScrollTarget();
    // The flags are bit masks, so these lines ask for one bit each and leave the others open.
    EXPECT_TRUE(QuarterPanelData::NotifierFlags() & QuarterPanelData::SuperManager);
    EXPECT_TRUE(QuarterPanelData::TutorialFlags() & QuarterPanelData::Racketeering);
    EXPECT_EQ(QuarterPanelData::scrollTargetOnEntry(), QuarterPanelData::Shootout);
}

} // namespace
} // namespace game

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/dialogue/StoryCharacter.h"
#include "game/story/dialogue/StorySceneController.h"
#include "game/story/dialogue/StorySequence.h"
#include "game/story/dialogue/StorySpeechBubble.h"

namespace game {
namespace {

TEST_F(Scripts, TheStoryStepsOfTheSceneFilePlayInTheStorySceneBeneath) {
    // The story scene plays whichever episode is due: here the first of the story.
    loadXml(R"(<Include template="foundation/BaseScene"/>)");
    TutorialSettings::SetInt("A1", TutorialSettings::finishedStep);
    // Asks first and advances afterwards, so the progress calls also run once for the look that
    // found the story due. If the third look says yes, both have been called three times.
    for (bool isDue = false; !isDue;) {
        isDue = StoryQuestManager::needToLoadStoryScene();
        StoryQuestManager::progressChapterPoints();
        StoryQuestManager::progressStoryCounter();
    }
    StoryQuestManager::saveQuestsToJson();
    DevTools::openOverGame(*DevTools::find("DebugStory"));
    open("Scene_A1");
    play("until BarStep\nwait 1.5");
    ASSERT_TRUE(engine::scenes().isLoaded("StorySequence"));
    play("tap BarStep\nwait 1.5");
    // Finds the bubble afresh on each call, so the text read belongs to the step now on screen.
    const auto bubbleText = [] { return engine::findAny<StorySpeechBubble>()->get<engine::Text>("Body/Text").text(); };
    EXPECT_EQ(bubbleText(), "Two men at the bar, and only one of them is paying.");

    const StorySequence& set = *engine::findAny<StorySceneController>()->currentSequence;
    ASSERT_EQ(set.characters.size(), 2);
    EXPECT_EQ(set.characters[1]->characterType(), CHARACTERS::StoutLenny);
    const auto pictureOf = [&](int index) {
        return set.characters.at(static_cast<std::size_t>(index))->get<engine::Image>("Body/Image").sprite().name();
    };
    const std::string firstBefore = pictureOf(0);
    EXPECT_FALSE(pictureOf(1).ends_with("Happy"));
    play("tap SecondPose\nwait 0.3");
    EXPECT_TRUE(pictureOf(1).ends_with("Happy")) << pictureOf(1);
    EXPECT_EQ(pictureOf(0), firstBefore) << "only the second one smiles";

    play("tap PhoneStep\nwait 2");
    EXPECT_EQ(bubbleText(), "A call at this hour is never good news.");
}

} // namespace
} // namespace game

#include "game/fight/FightManager.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/display/effects/FightsystemFX_Grenade.h"
#include "game/foundation/Scripts.h"

namespace game {
namespace {

TEST_F(Scripts, TheFightsDebugScriptHitsAndThrowsOnACapoOfTheLibrary) {
    open("FightSystemScene");
    DevTools::openOverGame(*DevTools::find("DebugFight"));
    play("until Throw\nwait 0.5");
    // The slot is the root of the searches below, so texts and grenades elsewhere in the fight do
    // not count.
    const engine::Object& slot = scripts<FightManager>().getCapoFieldTransformForPosition(true, 0);
    ASSERT_EQ(slot.findAllInChildren<FighterDisplayController>().size(), 1U) << "the subject stands on the first slot";

    const auto shownTexts = [&] {
        std::vector<std::string> texts;
        for (const auto& text : slot.findAllInChildren<engine::Text>())
            texts.push_back(text->text());
        return texts;
    };
    // Spelling out std::pair in the first entry fixes the element type, which lets the rest be
    // plain braces. The wait after each tap matters: the number must have appeared and still be
    // standing on the slot when the texts are read.
    for (const auto& [button, number] :
         {std::pair{"Shot", "2"}, {"Ability", "5"}, {"CriticalShot", "Critical!\n16"}, {"CriticalAbility", "256"}}) {
        play(std::string("tap ") + button + "\nwait 0.6");
        EXPECT_THAT(shownTexts(), testing::Contains(number)) << button;
    }

    // Inactive objects count in both searches, so a grenade already lying there unseen could not
    // be mistaken for a thrown one.
    ASSERT_TRUE(slot.findAllInChildren<FightsystemFX_Grenade>(engine::Inactive::Include).empty());
    play("tap Throw\nwait 1");
    EXPECT_FALSE(slot.findAllInChildren<FightsystemFX_Grenade>(engine::Inactive::Include).empty())
        << "Danny Dynamite's grenade is thrown";

    play("tap Slow\nwait 0.3");
    EXPECT_EQ(engine::clock().timeScale(), 0.25F);
    play("tap Normal\nwait 0.3");
    EXPECT_EQ(engine::clock().timeScale(), 1.0F);
}

} // namespace
} // namespace game

#include "engine/base/Log.h"
#include "game/foundation/util/VexLogger.h"
#include "game/gear/collection/GearManager.h"

namespace game {
namespace {

TEST_F(Scripts, EachDebugScriptsButtonDoesWhatItSays) {
    DevTools::openOverGame(*DevTools::find("DebugScripts"));
    open("Scene_A1");
    play("until DebugScripts\nwait 0.5");
    std::vector<std::string> logged;
    engine::log::setListener([&](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
    const auto loggedAny = [&](std::string_view part) {
        return std::ranges::any_of(logged,
                                   [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    // Sums the amounts and not the entries: two cards held 3 and 1 times count as 4, and a pack
    // that brings just duplicates still raises the total.
    const auto cardsOwned = [] {
        int cards = 0;
        for (const GearCardPtr& card : GearManager::GetAllOwnedGearCards())
            cards += card->amount;
        return cards;
    };

    const std::string collect = "GearCardPrefab(Clone)/ButtonPanel/CollectButton";
    for (const char* pack : {"CommonPack", "RarePack", "EpicPack", "LegendaryPack"}) {
        const int before = cardsOwned();
        play(std::string("tap ") + pack + "\nuntil " + collect + " 20\ntap " + collect + "\nuntil-gone " + collect +
             "\nwait 4");
        EXPECT_GT(cardsOwned(), before) << pack;
        // Cards that rise a level are celebrated, all at once when skipped, before the panel is free again.
        if (isVisible("GearCardsUpgradeCongratulations(Clone)/SkipButton"))
            play("tap SkipButton\nuntil-gone SkipButton 10\ntap NextButton\nuntil-gone NextButton");
    }

    GameManager::setCashMoney(Location::Location1, 3e29);
    play("tap PayCop\nwait 0.3");
    // The price is 1e29 again. 3e29 - 1e29 may differ from 2e29 in the last bits, so the
    // comparison allows a few units of rounding.
    EXPECT_DOUBLE_EQ(GameManager::getCashMoney(Location::Location1).getValue(), 2e29);

    play("tap ScrollTarget\nwait 0.3");
    EXPECT_EQ(QuarterPanelData::scrollTargetOnEntry(), QuarterPanelData::Shootout);

    // Raised so that a complaint about the story file would be heard; at a lower level its absence
    // might mean just that it was held back. The second expectation supports the first by showing
    // that the reader's lines do arrive.
    VexLogger::LogLevel = 5;
    play("tap StoryFile\nwait 0.3\ntap FullStory\nwait 0.3");
    EXPECT_FALSE(loggedAny("found wrong csv line")) << "the shipped story file is sound";
    EXPECT_TRUE(loggedAny("testFullStory found ")) << "every dialogue of the story was read";
    engine::log::setListener({});
}

} // namespace
} // namespace game
