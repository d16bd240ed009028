/*
 * Plays a social network's part with posted answers and a made-up user.
 */
#include "platform/accounts/SocialNetwork.h"

#include "platform/Answers.h"
#include "platform/Setting.h"

namespace platform {

namespace {

const Setting<bool> loginSucceeds{"socialLoginSucceeds", true};

} // namespace

void SocialNetwork::initialise(std::function<void()> onDone) {
    // Comes before onDone, so that with answers given in order the callback finds isInitialised()
    // true.
    answers.post(std::function([this] { initialised = true; }));
    answers.post(std::move(onDone));
}

void SocialNetwork::logIn(std::vector<std::string> readPermissions, std::function<void(const SocialLogin&)> onDone) {
    SocialLogin login;
    // Otherwise the login keeps its defaults: not logged in, no id, no permissions.
    if (loginSucceeds.get()) login = {.loggedIn = true, .userId = "local", .permissions = std::move(readPermissions)};
    answers.post(std::move(onDone), login);
}

} // namespace platform
