#pragma once

#include "game/foundation/online/FormBase.h"
#include "game/social/profile/PlayerRecords.h"

namespace game {

/// Uploads the player's profile. Several uploads may be under way at once.
class PlayerProfileRequests : public FormBase {
public:
    static PlayerProfileRequests& GetInstance() { return keptForm<PlayerProfileRequests>(); }
    static std::string createJSONStringForPlayerProfile(const PlayerProfileFriends& profile);

    PlayerProfileRequests() : FormBase("create_player_profile") {}
    void sendProfileRequest(const PlayerProfileFriends& profile);

private:
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;
};

} // namespace game
