#include "game/foundation/cloud/RestoreScorePanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/cloud/LoadJSONForm.h"
#include "game/foundation/online/account/AccountForms.h"
#include "game/foundation/online/account/SocialUser.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/startup/GameRestart.h"

namespace game {
namespace {

using engine::Text;

constexpr double signInSeconds = 0.5;
constexpr int firstFightOver = 3;

} // namespace

ENGINE_COMPONENT(RestoreScorePanelController);

void RestoreScorePanelController::OnExitButtonClicked() {
    if (SaveFiles::STOP_SAVING)
        continuePlaying();
    else if (state != State::Downloading)
        closePanel();
}

void RestoreScorePanelController::start() {
    onTap(this, "ActivateInSetupPanel/SettingsButton", [this] {
        unloadScene();
        SceneChangeManager::LoadSceneAdditive("SettingsScene");
    });
    onTap(this, "RequestPanel/Search/FindButton", [this] { run(findOldUser()); });
    onTap(this, "RequestPanel/Found/RestoreButton", [this] { run(restore()); });
    onTap(this, "RestoreFinishedPanel/ContinueButton", &RestoreScorePanelController::continuePlaying);
    run(showAccount());
}

engine::Routine RestoreScorePanelController::showAccount() {
    const engine::Ref user(SocialUser::Instance());
    if (!user->IsAuthenticated()) {
        const double limit = engine::clock().unscaledTime() + signInSeconds;
        co_await engine::until([=] { return user->IsAuthenticated() || engine::clock().unscaledTime() > limit; });
    }

    get<Text>("ActivateInSetupPanel/Platform").setText(SocialUser::getPlatformName());
    get<Text>("RequestPanel/SocialPlatform/Value").setText(SocialUser::getPlatformName());
    get<Text>("RequestPanel/SocialId/Value").setText(user->GetUserId());
    if (UserController::hasAccount()) get<Text>("RequestPanel/UserId/Value").setText(UserController::GetUserId());
    showOnly(user->HasInfos() ? "RequestPanel" : "ActivateInSetupPanel");
}

engine::Routine RestoreScorePanelController::findOldUser() {
    if (state != State::Choosing) co_return;
    state = State::Searching;
    get<engine::Button>("RequestPanel/Search/FindButton").setInteractable(false);

    auto& form = object().getOrAdd<CheckPlatformSavedForm>();
    co_await form.Request(UserController::GetUserId(), UserController::GetAPISecret(),
                          SocialUser::Instance().GetUserId(), SocialUser::getPlatformName());
    state = State::Choosing;

    if (!form.HasResult()) {
        if (form.requestFailed()) get<Text>("UserNotFoundPanel/Text").setText(localize("RestoreNoServer"));
        showOnly("UserNotFoundPanel");
        co_return;
    }
    newUserId = form.GetId();
    newSecret = form.GetSecret();
    get<Text>("RequestPanel/Found/NewUserId/Value").setText(newUserId);
    child("RequestPanel/Search").setActive(false);
    child("RequestPanel/Found").setActive(true);
}

engine::Routine RestoreScorePanelController::restore() {
    if (state != State::Choosing) co_return;
    state = State::Downloading;
    getExitButton()->setInteractable(false);
    showOnly("LoadingPanel");
    run(showTimePassed());

    auto& form = object().getOrAdd<LoadJSONForm>();
    co_await form.Request(newUserId, UserController::createAPISecret(newSecret));

    state = form.result().ProcessDownloadedFiles() ? State::Restored : State::Failed;
    if (state == State::Restored) {
        UserController::SetUserId(newUserId, newSecret);
        // The restored game has had its opening, and goes on in its business.
        platform::preferences().setInt("FirstStart", firstFightOver);
        platform::preferences().setInt("IsProductionScene", 1);
    } else {
        get<Text>("RestoreFinishedPanel/Text").setText(localize("Something_went_wrong__Cannot_etc"));
        child("RestoreFinishedPanel/Done").setActive(false);
        child("RestoreFinishedPanel/Failed").setActive(true);
        getExitButton()->setInteractable(true);
    }
    showOnly("RestoreFinishedPanel");
}

engine::Routine RestoreScorePanelController::showTimePassed() {
    const double startTime = engine::clock().unscaledTime();
    while (state == State::Downloading) {
        get<Text>("LoadingPanel/TimePassed").setText(TimeSpanToString(engine::clock().unscaledTime() - startTime));
        co_await engine::nextFrame();
    }
}

void RestoreScorePanelController::continuePlaying() {
    // After a download that was only partly written, the files are no longer those of the game in memory either.
    if (SaveFiles::STOP_SAVING)
        GameRestart::from("StartAnimation");
    else
        SceneChangeManager::ReloadScene(sceneNameOf(GameManager::getActiveSceneId()));
}

void RestoreScorePanelController::showOnly(std::string_view page) {
    for (const std::string_view name :
         {"ActivateInSetupPanel", "RequestPanel", "UserNotFoundPanel", "LoadingPanel", "RestoreFinishedPanel"})
        child(name).setActive(name == page);
}

} // namespace game
