#include "game/devtools/DevTools.h"
#include "game/devtools/scripts/DeveloperScripts.h"
#include "game/foundation/online/account/UserController.h"
#include "game/ui/rewards/SuperCashFlyer.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Scripts : public support::GameTest {};

TEST_F(Scripts, TheShippedRewardsTableAgreesWithTheChapters) {
    const std::vector<std::string> report = DevTools::runSimulator(*DevTools::find("RewardsCheck"), [] { frames(1); });
    ASSERT_EQ(report.size(), 1U);
    EXPECT_TRUE(report[0].starts_with("Chapter:4\nQuest Amount :True\n")) << report[0];
    EXPECT_EQ(report[0].find("False"), std::string::npos) << report[0];
    EXPECT_EQ(std::ranges::count(report[0], '\n'), 68 * 4);
}

TEST_F(Scripts, TheDetectorIsKeptOnce) {
    TextComponentDetector& first = TextComponentDetector::GetInstance();
    EXPECT_EQ(&TextComponentDetector::GetInstance(), &first);
}

TEST_F(Scripts, TheMailSampleListsAndDeletesTheFirstAccountsMails) {
    loadXml(R"(<Object name="Scripts"/>)");
    UserController::RequestCreateUser();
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

#include "game/devtools/scripts/DebugScripts.h"
#include "game/foundation/state/GameManager.h"
#include "game/progression/quarter/QuarterPanelData.h"
#include "platform/files/Preferences.h"

namespace game {
namespace {

TEST_F(Scripts, TheCopIsPaidOnlyFromMoreThanHisPrice) {
    GameManager::setActiveSceneId("A1");
    GameManager::setCashMoney(Location::Location1, 2e29);
    PayCop::PayTheCop();
    EXPECT_EQ(GameManager::getCashMoney(Location::Location1).getValue(), 1e29);
    PayCop::PayTheCop();
    EXPECT_EQ(GameManager::getCashMoney(Location::Location1).getValue(), 1e29);
}

TEST_F(Scripts, TheShopSceneDeliversAtOnceAndThenEveryTenSeconds) {
    loadXml(R"(<Object name="Shop"><TestShopSCene/></Object>)");
    GameManager::setBossMoney(0);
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
    EXPECT_TRUE(QuarterPanelData::NotifierFlags() & QuarterPanelData::SuperManager);
    EXPECT_TRUE(QuarterPanelData::TutorialFlags() & QuarterPanelData::Racketeering);
    EXPECT_EQ(QuarterPanelData::scrollTargetOnEntry(), QuarterPanelData::Shootout);
}

} // namespace
} // namespace game
