#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/state/GameManager.h"
#include "platform/accounts/SocialNetwork.h"

namespace game {

/// The switches of the settings panel, and its ways into other panels.
class SettingsPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<SettingsPanelController>& bind);

    void OnSoundButtonClicked();
    void OnMusicButtonClicked();
    void onStoryButton();
    void OnSocialButtonClicked();
    void OnTutorialOffClicked();
    /// The click of the reset button; its own handler asks whether to start over.
    static void OnResetButtonClicked();
    /// Logs in to the social network, which answers `AuthCallback`.
    void FBLogin();
    void AuthCallback(const platform::SocialLogin& result);

    void OpenDoNotSellPanel() { doNotSellPanel->setActive(true); }
    /// Quits: the choice counts from the next start.
    void OptOutDoNotSell();
    void OptInDoNotSell() { setDoNotSell(false); }

    void restoreConsumables() { restoreInShop("StartConsumableRestore"); }
    void RestorePurchases() { restoreInShop("StartIphoneRestorePurchases"); }
    static void RestoreScore();
    static void OpenMailBoxScene();
    static void joinDiscord();
    static void openPrivacyPolicy();
    static void onCheatButtonClicked() { GameManager::cheatForGameProgress(); }

    /// What a consent form has left in the preferences, as each platform reads it.
    static bool IsGDPRAndroid();
    static bool IsGDPRiOS();
    static std::string GetPreferenceAndroid();
    static std::string GetPreferenceIOS();

private:
    void onCreate() override;
    void lateUpdate() override { UpdateGUI(); }

    void UpdateGUI();
    void showSwitch(const engine::Object& row, bool on) const;
    void showSocialNetworkState();
    engine::Routine reportFailedSignIn();
    static void setDoNotSell(bool doNotSell);
    static void restoreInShop(std::string_view requestKey);

    engine::Sprite EnabledButton;
    engine::Sprite DisabledButton;
    engine::Ref<engine::Object> rows;
    engine::Ref<engine::Object> signInRow;
    engine::Ref<engine::Object> doNotSellButton;
    engine::Ref<engine::Object> doNotSellPanel;
    engine::RoutineHandle signInWatch;
};

} // namespace game
