/*
 * Shows the switches and rows of the settings panel and carries out what they ask for. onCreate
 * sets up the rows that depend on the machine, the tutorial and the social login, then UpdateGUI
 * paints the switches from shared flags. The handlers for sound, music, story and sign-in change
 * only the flags, so a switch shows its new state at the next UpdateGUI. What the rows change is
 * kept in several places: the game save, TutorialSettings and the platform's preferences.
 */
#include "game/ui/settings/SettingsPanelController.h"

#include "engine/core/World.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/account/SocialUser.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/panels/MessageSceneController.h"
#include "game/ui/settings/AdConsent.h"
#include "game/ui/settings/Links.h"
#include "platform/accounts/SocialNetwork.h"
#include "platform/desktop/Device.h"
#include "platform/video/RewardedVideos.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game {

namespace {

// Lives in TutorialSettings, while the keys below it are read from the platform's preferences.
constexpr std::string_view signInKey = "AuthenticateSocialUser";
constexpr std::string_view socialNetworkKey = "FBLoggedIn";
// Written by the consent form.
constexpr std::string_view gdprKey = "IABTCF_gdprApplies";
constexpr std::string_view additionalConsentKey = "IABTCF_AddtlConsent";

// The reader's name only marks the log line; both callers get the value of the same key.
std::string additionalConsent(std::string_view reader) {
    std::string consent = platform::preferences().getString(additionalConsentKey);
    VexLogger::Debug(std::string(reader) + consent);
    return consent;
}

bool wantsSignIn() {
    // This is the player's wish, not proof of being signed in: it is already 1 while the sign-in
    // is still running.
    return TutorialSettings::GetInt(signInKey) == 1;
}

} // namespace

ENGINE_COMPONENT(SettingsPanelController);

void SettingsPanelController::describe(engine::Binding<SettingsPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(EnabledButton, DisabledButton, rows, signInRow, doNotSellButton, doNotSellPanel);
    ENGINE_BIND(OnSoundButtonClicked, OnMusicButtonClicked, onStoryButton, OnSocialButtonClicked, OnTutorialOffClicked,
                OnResetButtonClicked);
    ENGINE_BIND(FBLogin, OpenDoNotSellPanel, OptOutDoNotSell, OptInDoNotSell, restoreConsumables, RestorePurchases);
    ENGINE_BIND(RestoreScore, OpenMailBoxScene, joinDiscord, openPrivacyPolicy, onCheatButtonClicked);
    // A free function and not a member of this class, so it is bound by an explicit name.
    bind.method("CheckUMP", &adConsent::CheckUMP);
}

void SettingsPanelController::onCreate() {
    showSocialNetworkState();
    // The currency sign decides, not a country: each machine whose sign is "$" gets the row.
    doNotSellButton->setActive(platform::device().currencySymbol == "$");
    rows->child("TutorialOff").setActive(TutorialSettings::GetInt(firstSceneId) != TutorialSettings::finishedStep);
    UpdateGUI();
}

void SettingsPanelController::UpdateGUI() {
    showSwitch(rows->child("Sound_Button"), GameManager::soundOn);
    showSwitch(rows->child("Music_Button"), GameManager::musicOn);
    // The flag means that stories are skipped, so it is negated: a true flag shows "OFF".
    showSwitch(rows->child("StoryButton"), !StoryQuestManager::permanentSkippingStory);
    showSwitch(*signInRow, wantsSignIn());

    const std::string_view answer = platform::videos().doNotSell ? "SettingsYes" : "SettingsNo";
    doNotSellButton->get<engine::Text>("Button/Text").setText(localize(answer));
}

// Each row passed in needs a child "Button" with an image, and a "Text" below that.
void SettingsPanelController::showSwitch(const engine::Object& row, bool on) const {
    row.get<engine::Image>("Button").setSprite(on ? EnabledButton : DisabledButton);
    row.get<engine::Text>("Button/Text").setText(localize(on ? "ON" : "OFF"));
}

void SettingsPanelController::OnSoundButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    GameManager::soundOn = !GameManager::soundOn;
    SaveLoadManager::saveGameAndScene();
}

void SettingsPanelController::OnMusicButtonClicked() {
    GameManager::musicOn = !GameManager::musicOn;
    SaveLoadManager::saveGameAndScene();
}

void SettingsPanelController::onStoryButton() {
    // Clears the count only when stories are being turned back on. The test must come before the
    // flip, after which it would mean the opposite.
    if (StoryQuestManager::permanentSkippingStory) StoryQuestManager::amountOfStorySequencesSkipped = 0;
    StoryQuestManager::permanentSkippingStory = !StoryQuestManager::permanentSkippingStory;
}

void SettingsPanelController::OnSocialButtonClicked() {
    // Ends the watch of an earlier click, so that quick changes do not leave several routines
    // waiting to report.
    signInWatch.stop();
    if (wantsSignIn()) {
        SocialUser::Instance().ClearAuthentication();
        TutorialSettings::SetInt(signInKey, 0);
    } else {
        // Written before Authenticate, so that this 1 cannot overwrite a value set during that
        // call.
        TutorialSettings::SetInt(signInKey, 1);
        SocialUser::Instance().Authenticate();
        signInWatch = run(reportFailedSignIn());
    }
    TutorialSettings::Save();
}

engine::Routine SettingsPanelController::reportFailedSignIn() {
    co_await engine::until([] { return SocialUser::Instance().IsAuthenticated(); });
    // A sign-in that fails turns the switch off again.
    if (wantsSignIn()) co_return;

    // The row's own label names the service, so the message matches what the player tapped.
    const std::string& service = signInRow->get<engine::Text>("Text").text();
    MessageSceneController::startMessageScene(service + ": " + localize("CouldNotAuthenticate"));
}

void SettingsPanelController::OnTutorialOffClicked() {
    // Must be stored before the reload at the end, or the scene would start with the old step.
    TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
    rows->child("TutorialOff").setActive(false);
    EventTrackingBase::startTutorialEventRequest({TutorialStep::TutorialSkipped, GameManager::getActiveSceneId()});

    // The bars decide what to show when they start, so the business is loaded anew even if it is the open one.
    SceneChangeManager::ReloadScene(sceneNameOf(firstSceneId));
}

void SettingsPanelController::OnResetButtonClicked() {
    if (!DoubleClickSuppressor::suppress()) playSound("click");
}

void SettingsPanelController::FBLogin() {
    // The answer can arrive after the panel has gone, so the callback keeps a Ref and tests it
    // instead of using a bare this.
    const engine::Ref<SettingsPanelController> panel(this);
    platform::socialNetwork().logIn({"public_profile", "user_friends"}, [panel](const platform::SocialLogin& result) {
        if (panel) panel->AuthCallback(result);
    });
}

void SettingsPanelController::AuthCallback(const platform::SocialLogin& result) {
    if (!result.loggedIn) {
        VexLogger::Info("User cancelled login");
        return;
    }
    platform::preferences().setInt(socialNetworkKey, 1);
    // Must follow the write above, because the method reads the key back and returns at once
    // unless it is 1.
    showSocialNetworkState();
    VexLogger::Debug(
        fmt::format("Social network user {} granted {}", result.userId, fmt::join(result.permissions, ", ")));
}

void SettingsPanelController::showSocialNetworkState() {
    if (platform::preferences().getInt(socialNetworkKey) != 1) return;

    const engine::Object& row = rows->child("SocialNetwork");
    row.child("Icon/ExclamationMark").setActive(false);
    row.get<engine::Text>("ConnectButton/Text").setText(localize("1765"));
    // Once connected, the button takes no more clicks, so no second login starts from it.
    row.get<engine::Button>("ConnectButton").setInteractable(false);
}

void SettingsPanelController::OptOutDoNotSell() {
    setDoNotSell(true);
    // setDoNotSell has saved the preferences by now, so the choice outlasts the quit.
    engine::world().requestQuit();
}

void SettingsPanelController::setDoNotSell(bool doNotSell) {
    // The video service takes the value at once, and UpdateGUI reads it from there; the preference
    // keeps it for later.
    platform::videos().doNotSell = doNotSell;
    platform::preferences().setInt("DoNotSell", doNotSell ? 1 : 0);
    platform::preferences().save();
}

void SettingsPanelController::restoreInShop(std::string_view requestKey) {
    // The request is left as a preference, and before the scene change, so that it is in place
    // when the shop starts.
    platform::preferences().setInt(requestKey, 1);
    SceneChangeManager::ReplaceAdditiveScene("ShopScene");
}

void SettingsPanelController::RestoreScore() {
    SceneChangeManager::ReplaceAdditiveScene("RestoreScoreScene");
}

void SettingsPanelController::OpenMailBoxScene() {
    SceneChangeManager::LoadSceneAdditive("MailBoxScene");
}

void SettingsPanelController::joinDiscord() {
    links::open(links::community);
}

void SettingsPanelController::openPrivacyPolicy() {
    links::open(links::privacyPolicy);
}

bool SettingsPanelController::IsGDPRAndroid() {
    // With no value stored this gives 99, so the log tells a missing answer from a stored 0. Both
    // return false.
    const int applies = platform::preferences().getInt(gdprKey, 99);
    VexLogger::Debug("GDPR: " + std::to_string(applies));
    return applies == 1;
}

bool SettingsPanelController::IsGDPRiOS() {
    return platform::preferences().getInt(gdprKey) == 1;
}

std::string SettingsPanelController::GetPreferenceAndroid() {
    return additionalConsent("GetPreferenceAndroid");
}

std::string SettingsPanelController::GetPreferenceIOS() {
    return additionalConsent("GetPreferenceIOS");
}

} // namespace game
