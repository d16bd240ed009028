#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Answers;

struct SocialLogin {
    /// False if the player cancelled.
    bool loggedIn = false;
    std::string userId;
    std::vector<std::string> permissions;
};

/// The link to a social network. It contacts nobody: a login is granted all it asks for, or is cancelled if the setting
/// "socialLoginSucceeds" is false.
class SocialNetwork {
public:
    explicit SocialNetwork(Answers& answers) : answers(answers) {}

    void initialise(std::function<void()> onDone);
    bool isInitialised() const { return initialised; }
    void activateApp() { activated = true; }
    bool isAppActivated() const { return activated; }
    void logIn(std::vector<std::string> readPermissions, std::function<void(const SocialLogin&)> onDone);

private:
    Answers& answers;
    bool initialised = false;
    bool activated = false;
};

SocialNetwork& socialNetwork();

} // namespace platform
