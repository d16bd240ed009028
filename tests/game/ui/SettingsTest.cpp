/*
 * Drives the settings panel by taps, and with it the rating and privacy windows, then checks what
 * they leave behind: stored preferences, opened addresses, quit requests and scene changes.
 * openSettings() has to come before press(), which looks for its button in the panel's scroll
 * list. Tests of what is remembered call restart() and read the value again, so it has to come
 * from storage. opened() gives the desktop's growing list of addresses, oldest first.
 */
#include "engine/core/World.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/online/account/SocialUser.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/text/Locale.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/settings/FeedbackPanelController.h"
#include "game/ui/settings/Links.h"
#include "game/ui/settings/SettingsPanelController.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Device.h"
#include "platform/files/Folder.h"
#include "platform/net/Network.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SettingsPanel : public support::GameTest {
protected:
    void openSettings() {
        open("BarsBusiness");
        play("wait 0.3\ntap \"Settings Button\"\nwait 0.5");
    }

    /// Scrolls to it first.
    void press(const std::string& button) {
        // A button further down the list must be in view before it can be tapped, and the wait
        // lets the list settle. The name enters the script without quotes, so it may hold no
        // space; "Settings Button" above has one and is quoted.
        engine::getComponent<engine::ScrollView>("Settings_UI/Scroll View").scrollTo(engine::getObject(button));
        play("wait 0.3\ntap " + button + "\nwait 0.5");
    }

    static const std::vector<std::string>& opened() { return platform::desktop().openedUrls(); }
};

TEST_F(SettingsPanel, SoundAndMusicSurviveARestart) {
    openSettings();
    // The taps follow each other with no wait. Two on the sound must count as one, or the second
    // would turn it on again; three on the music also end at Off.
    play(R"(tap Sound_Button
            tap Sound_Button
            tap Music_Button
            tap Music_Button
            tap Music_Button
            tap CloseButton
            until-gone Settings_UI 1)");
    restart();
    openSettings();
    EXPECT_EQ(textAt("Sound_Button/Button"), "Off") << "the second tap was a double click";
    EXPECT_EQ(textAt("Music_Button/Button"), "Off");
}

TEST_F(SettingsPanel, RemindersStayOffOverARestart) {
    openSettings();
    // The row shows the button for its present state: pressing OnButton switches reminders off and
    // leaves OffButton in its place.
    press("Notifications/OnButton");
    EXPECT_FALSE(NotificationManager::areEnabled());
    restart();
    openSettings();
    EXPECT_TRUE(isVisible("Notifications/OffButton"));
    EXPECT_FALSE(isVisible("Notifications/OnButton"));
}

TEST_F(SettingsPanel, StartingOverAsksFirstAndKeepsOnlyTheLanguage) {
    openSettings();
    // The language and the counter are written straight into the preferences, and saving makes
    // sure there is a file to lose. Resetting must then tell the two keys apart: AdsWatched goes,
    // the language stays.
    platform::preferences().setInt("locale", static_cast<int>(Language::German));
    platform::preferences().setInt("AdsWatched", 3);
    SaveLoadManager::Save();
    press("ResetButton");
    // Answering No closes the question and leaves the save file where it is.
    play("tap NoButton\nwait 0.5");
    EXPECT_FALSE(isVisible("ResetConfirmPanel"));
    EXPECT_TRUE(platform::saves().exists("Game_save.dat"));

    press("ResetButton");
    play("tap YesButton\nuntil-scene LogoScene 1");
    EXPECT_FALSE(platform::saves().exists("Game_save.dat"));
    EXPECT_FALSE(platform::preferences().hasKey("AdsWatched"));
    EXPECT_EQ(Locale::PlayerLanguage(), Language::German);
}

TEST_F(SettingsPanel, TurningTheStoryBackOnForgetsTheSkips) {
    openSettings();
    // Set by hand to show which press clears it: turning the story off keeps the count at 2,
    // turning it back on sets it to 0.
    StoryQuestManager::amountOfStorySequencesSkipped = 2;
    press("StoryButton");
    EXPECT_TRUE(StoryQuestManager::permanentSkippingStory);
    EXPECT_EQ(StoryQuestManager::amountOfStorySequencesSkipped, 2);
    press("StoryButton");
    EXPECT_EQ(StoryQuestManager::amountOfStorySequencesSkipped, 0);
}

TEST_F(SettingsPanel, EachLinkOpensItsPage) {
    openSettings();
    const std::pair<const char*, const links::Link*> buttons[] = {
        {"HelpButton", &links::help},       {"TipsButton", &links::tips},
        {"RateButton", &links::storePage},  {"ChatButton", &links::community},
        {"FanPageButton", &links::fanPage}, {"ClipsButton", &links::clips},
        {"PhotosButton", &links::photos},   {"PrivacyPolicyButton", &links::privacyPolicy},
        {"TermsButton", &links::terms},
    };
    for (const auto& [button, link] : buttons) {
        press(button);
        // The list grows with each press, so the newest entry belongs to the button just pressed.
        EXPECT_EQ(opened().back(), link->get());
    }
}

TEST_F(SettingsPanel, TheMailEscapesWhatItQuotesAndNeedsAConnection) {
    openSettings();
    // Chosen for characters that mean something in a mail address line. Unescaped, "&cc=x" would
    // begin a field of its own and add a recipient; escaped, the model stays text, with + as %2B,
    // & as %26 and = as %3D.
    platform::device().model = "A+B &cc=x";
    press("EmailButton");
    EXPECT_TRUE(opened().at(0).starts_with("mailto:feedback@example.org?subject=Tessarine%5BGame%20Feedback%5D"));
    EXPECT_TRUE(engine::contains(opened().at(0), "Model%3A%20A%2BB%20%26cc%3Dx"));

    // With nothing but loopback the game counts as offline. The second press must open no mail, so
    // the list stays at one entry, and a panel says why.
    platform::network().setView(platform::NetworkView::loopbackOnly());
    press("EmailButton");
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_TRUE(isVisible("NotConnectedPanel"));
}

TEST_F(SettingsPanel, AFailedSignInIsReportedAndLeavesTheSwitchOff) {
    openSettings();
    SocialUser::simulateAuthenticationFailure = true;
    press("SignIn");
    EXPECT_EQ(textAt("MessageText"), "Game services: " + localize("CouldNotAuthenticate"));
    play("tap OKButton\nwait 0.5\nexpect SignIn/Button Off");

    // Signing in has to work again before ConnectButton is pressed, as the last step connects a
    // signed-in player.
    SocialUser::simulateAuthenticationFailure = false;
    press("SignIn");
    play("expect SignIn/Button On");
    press("ConnectButton");
    play("expect ConnectButton Connected");
}

TEST_F(SettingsPanel, OptingInStaysAndOptingOutIsRememberedAndQuits) {
    openSettings();
    press("ConsentButton");
    play("tap OKButton\nwait 0.5");
    press("DoNotSell");
    play("tap OptInButton");
    // Opting in is stored as 0, so the presence of the key is checked apart from its value.
    ASSERT_TRUE(platform::preferences().hasKey("DoNotSell"));
    EXPECT_EQ(platform::preferences().getInt("DoNotSell"), 0);
    EXPECT_FALSE(engine::world().isQuitRequested());
    press("DoNotSell");
    play("tap OptOutButton");
    EXPECT_TRUE(engine::world().isQuitRequested());
    // The choice must already be stored when the quit is requested, since after the restart it has
    // to read 1.
    restart();
    EXPECT_EQ(platform::preferences().getInt("DoNotSell"), 1);
}

TEST_F(SettingsPanel, RestoringPurchasesIsHandedToTheShop) {
    openSettings();
    press("RestoreConsumablesButton");
    // The request reaches the shop through a stored key and not a call; the extra second gives the
    // shop time to take it.
    play("until-scene ShopScene 5\nwait 1");
    EXPECT_FALSE(platform::preferences().hasKey("StartConsumableRestore")) << "the shop has taken the request";
    EXPECT_FALSE(isVisible("Settings_UI"));
}

TEST_F(SettingsPanel, TheConsentFormsAnswersAreReadAsEachPlatformReadsThem) {
    // With no answer stored the rules count as not applying. Once the key is 1 both platform
    // variants say they do, and both return the consent text unchanged.
    EXPECT_FALSE(SettingsPanelController::IsGDPRAndroid());
    platform::preferences().setInt("IABTCF_gdprApplies", 1);
    platform::preferences().setString("IABTCF_AddtlConsent", "1~89");
    EXPECT_TRUE(SettingsPanelController::IsGDPRAndroid());
    EXPECT_TRUE(SettingsPanelController::IsGDPRiOS());
    EXPECT_EQ(SettingsPanelController::GetPreferenceAndroid(), "1~89");
    EXPECT_EQ(SettingsPanelController::GetPreferenceIOS(), "1~89");
}

TEST_F(SettingsPanel, TheCheatHandlerIsThereAndChangesNothing) {
    openSettings();
    const IdleNumber cash = GameManager::getCashMoney();
    const int bossMoney = GameManager::getBossMoney();
    // The handler is reached by its name, as a button would reach it, and send reports that
    // something answered. Both balances must stay the same.
    EXPECT_TRUE(engine::getObject("Settings_UI").send("onCheatButtonClicked"));
    EXPECT_EQ(GameManager::getCashMoney().ToString(), cash.ToString());
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney);
}

TEST_F(SettingsPanel, LeavingTheLanguagesRestartsInTheChosenOne) {
    openSettings();
    press("LanguageButton");
    // The language is checked after DoneButton has led back to the opening scene, so the choice
    // must outlast the change of scene.
    play("tap German\ntap DoneButton\nuntil-scene StartAnimation 1");
    EXPECT_EQ(Locale::PlayerLanguage(), Language::German);
}

TEST_F(SettingsPanel, ALowRatingLeadsToAMailAndAHighOneIsRemembered) {
    open("BarsBusiness");
    SceneChangeManager::LoadSceneAdditive("FeedbackScene");
    // The line runs between three and four stars: three lead to the contact panel and a mail, four
    // to the store page.
    play("wait 0.5\ntap Star3\nwait 0.3");
    EXPECT_FALSE(isVisible("Star1")) << "the contact panel stands over the stars";
    play("tap EmailButton\nwait 0.3\nback\nuntil-gone FeedbackPanel 1\nwait 0.3");
    EXPECT_TRUE(opened().at(0).starts_with("mailto:"));
    EXPECT_EQ(FeedbackPanelController::ratedGameString, "declined");

    SceneChangeManager::LoadSceneAdditive("FeedbackScene");
    play("wait 0.5\ntap Star4\nuntil-gone FeedbackPanel 1");
    // Entry 0 is the mail from the low rating, so the store page is the second address opened.
    EXPECT_EQ(opened().at(1), links::storePage.get());
    restart();
    open("BarsBusiness");
    // The getter is asked after a restart, so "rated" must have been stored and not just kept in
    // the static field.
    EXPECT_EQ(FeedbackPanelController::getRatedGameString(), "rated");

    FeedbackPanelController::setRatedGameString("declined");
    EXPECT_EQ(FeedbackPanelController::ratedGameString, "declined");
}

TEST_F(SettingsPanel, ThePrivacyNoticeBlocksTheScreenUntilItIsAccepted) {
    open("BarsBusiness");
    loadXml(R"(<DataPrivacy name="Privacy"/>)");
    play("wait 1\ntap MainPanel/Term");
    EXPECT_EQ(opened().size(), 1u);
    // A tap on a button that something covers makes the script throw, and that is the proof that
    // the notice catches it.
    EXPECT_ANY_THROW(play("tap \"Settings Button\""));
    play("tap AcceptButton\nwait 0.5");
    EXPECT_FALSE(isVisible("MainPanel"));
}

} // namespace
} // namespace game
