#pragma once

#include "game/foundation/online/FormBase.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

/// The player's account on the game server. The class keeps its id and secret; the component reports the game's
/// start, and has an account made if there is none or the server no longer knows it.
class UserController : public FormBase {
public:
    static void describe(engine::Binding<UserController>& bind);

    /// Empty while there is no account, as is the secret.
    static std::string GetUserId();
    static std::string GetSecret();
    static bool hasAccount();
    /// The server has shown in this run that it holds the account: it has made it, handed it over or known it at the
    /// start. An account kept in the preferences may be one that this server has never known.
    static bool accountStands();
    /// An account that the server has just given.
    static void SetUserId(std::string_view newUserId, std::string_view newSecret);

    /// The secret in the form that a request carries. Make it anew for each one.
    static std::string GetAPISecret() { return createAPISecret(GetSecret()); }
    static std::string createAPISecret(std::string_view secret);

    static void RequestCreateUser();
    /// After a check of the account whose answer was lost, as to a server that was away, asks the server again.
    static void checkAgainIfUnanswered();

    UserController() : FormBase("statistic_app_start") {}

    void checkIfUserIdExists();
    void openInfoPanel();
    void closeInfoPanel();

private:
    void start() override;
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;

    /// Tells the server where the game started.
    std::string Scene;
    engine::Ref<engine::Text> label_userid;
    engine::Ref<engine::Object> InfoPanel;
};

} // namespace game
