/*
 * Signs the player in with the game services and then ties that identity to the game account.
 * Authenticate leads to onSignInAnswer, which on success starts linkAccount; that routine waits
 * for any createUser still running, because both end by storing an account through UserController.
 * Whether to ask at all is remembered between runs in TutorialSettings.
 */
#include "game/foundation/online/account/SocialUser.h"

#include "engine/Engine.h"
#include "game/foundation/online/account/AccountForms.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/text/ScriptTexts.h"
#include "platform/accounts/SignIn.h"

namespace game {
namespace {

constexpr const char* signInWantedKey = "AuthenticateSocialUser";

} // namespace

SocialUser& SocialUser::Instance() {
    return keptObject("SocialUser").getOrAdd<SocialUser>();
}

std::string SocialUser::getPlatformName() {
    return localize("GooglePlayGames");
}

void SocialUser::Authenticate() {
    authenticated = false;
    // The default of 1 means that a player who has never been asked is asked. A stored 0 ends the
    // attempt here, still through onSignInAnswer, so that IsAuthenticated becomes true.
    if (TutorialSettings::GetInt(signInWantedKey, 1) != 1 || simulateAuthenticationFailure) {
        onSignInAnswer(false);
        return;
    }
    // The answer may come after this object is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    platform::signIn().authenticate([self = engine::Ref<SocialUser>(this)](bool succeeded) {
        if (self) self->onSignInAnswer(succeeded);
    });
}

void SocialUser::onSignInAnswer(bool succeeded) {
    authenticated = true;
    hasInfos = succeeded;
    TutorialSettings::SetInt(signInWantedKey, succeeded ? 1 : 0);
    if (!succeeded) return;

    const platform::LocalUser& user = platform::signIn().user().value();
    userName = user.name;
    socialUserId = user.id;
    // A second sign-in replaces the linking under way. Otherwise two routines would share the same
    // forms on this object, and each request empties the result that the other is waiting to read.
    linking.stop();
    linking = run(linkAccount());
}

void SocialUser::ClearAuthentication() {
    // Signing out does not forget the name and id: the restore panel still offers them.
    hasInfos = true;
    authenticated = false;
    TutorialSettings::SetInt(signInWantedKey, 0);
}

void SocialUser::RequestCreateUser() {
    // One request at a time, so that repeated calls do not have the server make several accounts.
    if (!isCurrentlyRequestingForUser()) creation = run(createUser());
}

engine::Routine SocialUser::createUser() {
    auto& form = object().getOrAdd<CreateUserForm>();
    co_await form.Request();
    // Without a result the stored account stays as it was.
    if (form.HasResult()) UserController::SetUserId(form.GetId(), form.GetSecret());
}

engine::Routine SocialUser::linkAccount() {
    // While an account is being made, the stored one may be one that the server has forgotten.
    co_await engine::until([this] { return !isCurrentlyRequestingForUser() && !UserController::GetUserId().empty(); });

    auto& check = object().getOrAdd<CheckPlatformSavedForm>();
    co_await check.Request(UserController::GetUserId(), UserController::GetAPISecret(), socialUserId,
                           getPlatformName());
    // The account found on the server takes the place of the one stored here, and being linked
    // already it needs no further request.
    if (check.HasResult()) {
        UserController::SetUserId(check.GetId(), check.GetSecret());
        co_return;
    }
    // Nobody waits for this answer. The API secret is made again, since each request needs a fresh
    // one.
    object().getOrAdd<UserPlatformGameIdForm>().Request(UserController::GetUserId(), UserController::GetAPISecret(),
                                                        socialUserId, getPlatformName());
}

} // namespace game
