#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace game {

/// The player as the device's game services know them. It signs in on its first frame, and then links the account
/// to the player's id there, or takes over the account that is linked to it already. Save files are not touched:
/// only the restore panel brings those back.
class SocialUser : public engine::Component {
public:
    /// Made on first use, on an object that is kept across scenes.
    static SocialUser& Instance();
    static std::string getPlatformName();
    static std::vector<std::string> getPlatformNames() { return {"GooglePlayGames", "AppleGameCenter"}; }

    static inline bool& simulateAuthenticationFailure = engine::state(false);

    /// Does not ask a player who has declined or signed out.
    void Authenticate();
    void ClearAuthentication();
    /// Has the server make a new account, which becomes the player's.
    void RequestCreateUser();
    bool isCurrentlyRequestingForUser() const { return creation.isRunning(); }

    /// The last attempt to sign in is over, whatever came of it.
    bool IsAuthenticated() const { return authenticated; }
    bool HasInfos() const { return hasInfos; }
    const std::string& GetUserName() const { return userName; }
    /// The id with the game services, not the account's.
    const std::string& GetUserId() const { return socialUserId; }

private:
    void start() override { Authenticate(); }
    void onSignInAnswer(bool succeeded);
    engine::Routine createUser();
    engine::Routine linkAccount();

    std::string userName;
    std::string socialUserId;
    bool hasInfos = false;
    bool authenticated = false;
    engine::RoutineHandle creation;
    engine::RoutineHandle linking;
};

} // namespace game
