/*
 * Runs the restore panel as routines that share one state. showAccount picks the first page once
 * the sign-in is settled, findOldUser asks the server for the account linked to that sign-in and
 * keeps its id and secret, and restore downloads that account's save and puts it in place of the
 * local game. Searching and restoring both start only from Choosing, so a tap during a running
 * request does nothing. After a successful restore the game in memory is out of date, and the way
 * on is the restart in continuePlaying.
 */
#include "game/foundation/cloud/RestoreScorePanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/cloud/CloudSave.h"
#include "game/foundation/cloud/LoadJSONForm.h"
#include "game/foundation/online/account/AccountForms.h"
#include "game/foundation/online/account/SocialUser.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/startup/GameRestart.h"
#include "platform/files/Preferences.h"

#include <optional>
#include <string>

namespace game {
namespace {

using engine::Text;

constexpr double signInSeconds = 0.5;
constexpr int firstFightOver = 3;

/// What a game keeps beside its saves: the account, and the marks that the opening is over and that the game opens
/// in its business. A mark that was never set has no value.
struct Account {
    std::string userId;
    std::string secret;
    std::optional<int> firstStart;
    std::optional<int> isProductionScene;

    // Tells a mark that was never set from one that holds 0, so that put can bring back either
    // case exactly.
    static std::optional<int> mark(std::string_view key) {
        const platform::Preferences& preferences = platform::preferences();
        return preferences.hasKey(key) ? std::optional(preferences.getInt(key)) : std::nullopt;
    }

    // No value deletes the key; writing 0 instead would leave a mark where there was none.
    static void setMark(std::string_view key, std::optional<int> value) {
        if (value)
            platform::preferences().setInt(key, *value);
        else
            platform::preferences().deleteKey(key);
    }

    static Account now() {
        return {.userId = UserController::GetUserId(),
                .secret = UserController::GetSecret(),
                .firstStart = mark("FirstStart"),
                .isProductionScene = mark("IsProductionScene")};
    }

    // Also serves as the undo: putting back an Account taken earlier with now() restores the id,
    // the secret and both marks.
    void put() const {
        UserController::SetUserId(userId, secret);
        setMark("FirstStart", firstStart);
        setMark("IsProductionScene", isProductionScene);
        platform::preferences().save();
    }
};

} // namespace

ENGINE_COMPONENT(RestoreScorePanelController);

void RestoreScorePanelController::OnExitButtonClicked() {
    // Once a restore has stopped the saving, merely closing the panel would leave the player in
    // the old game with nothing being saved, so leaving restarts instead. During a download the
    // tap is ignored.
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
        // Waits at most half a second for the sign-in, in unscaled time so that a paused or slowed
        // game does not stretch it. From a start at 10.0 the wait ends after 10.5, signed in or
        // not.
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
    // Back to Choosing before the answer is looked at, since restore refuses to start from any
    // other state.
    state = State::Choosing;

    if (!form.HasResult()) {
        // The panel's text is replaced only when the request itself failed; an answer without an
        // account leaves the text as it is.
        if (form.requestFailed()) get<Text>("UserNotFoundPanel/Text").setText(localize("RestoreNoServer"));
        showOnly("UserNotFoundPanel");
        co_return;
    }
    // Only kept here, for restore to use; the player's present account stays in force until
    // takeRestoredGame.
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
    // The state must already be Downloading here, for the loop in showTimePassed ends as soon as
    // it is anything else.
    run(showTimePassed());

    auto& form = object().getOrAdd<LoadJSONForm>();
    // Signed in as the account that was found, with a secret made from its own, not from the
    // present player's.
    co_await form.Request(newUserId, UserController::createAPISecret(newSecret));

    // Leaving Downloading also ends the running time display. A download that failed arrives here
    // as a save with no game, which takeRestoredGame turns down.
    state = takeRestoredGame(form.result()) ? State::Restored : State::Failed;
    if (state == State::Failed) {
        get<Text>("RestoreFinishedPanel/Text").setText(localize("Something_went_wrong__Cannot_etc"));
        child("RestoreFinishedPanel/Done").setActive(false);
        child("RestoreFinishedPanel/Failed").setActive(true);
        // Opened again only after a failure; after a success the exit button stays disabled and
        // the continue button leads on.
        getExitButton()->setInteractable(true);
    }
    showOnly("RestoreFinishedPanel");
}

bool RestoreScorePanelController::takeRestoredGame(const CloudSave& download) const {
    // Read before the new account is put, or there would be nothing left to go back to.
    const Account old = Account::now();
    const SaveBatch batch;
    // The restored game has had its opening, and goes on in its business.
    Account{.userId = newUserId, .secret = newSecret, .firstStart = firstFightOver, .isProductionScene = 1}.put();
    if (download.ProcessDownloadedFiles()) return true;
    // Still inside the batch, which ends with the function, so the old values replace the new ones
    // before it closes.
    old.put();
    return false;
}

engine::Routine RestoreScorePanelController::showTimePassed() {
    const double startTime = engine::clock().unscaledTime();
    // Updates the text once a frame for as long as the download runs.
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

// A name that matches none of the five pages hides them all.
void RestoreScorePanelController::showOnly(std::string_view page) {
    for (const std::string_view name :
         {"ActivateInSetupPanel", "RequestPanel", "UserNotFoundPanel", "LoadingPanel", "RestoreFinishedPanel"})
        child(name).setActive(name == page);
}

} // namespace game
