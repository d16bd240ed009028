#pragma once

#include "engine/core/Event.h"
#include "game/foundation/online/FormBase.h"
#include "game/social/friends/SaveFriendlistRequests.h"

namespace game {

/// Asks how many players have followed this player's invitation. The friends themselves come with the leaderboards.
class FriendProfilesRequest : public FormBase {
public:
    static FriendProfilesRequest& GetInstance() { return keptForm<FriendProfilesRequest>(); }

    FriendProfilesRequest() : FormBase("get_friends") {}
    /// Does nothing without an account.
    void requestAllPlayerProfilesFromFriends();

private:
    void parseResult(const std::string& text) override;
};

/// Tells the server of a new friendship. A request that does not get through is queued, and sent until it does.
class FriendRequest : public FormBase {
public:
    enum class Outcome { Added, AlreadyExists, Queued };

    static FriendRequest& GetInstance() { return keptForm<FriendRequest>(); }

    FriendRequest() : FormBase("send_friend_request") {}
    void createFriendRequest(const std::string& requestorUserId, bool install, bool reinstall);
    /// Sends the oldest queued request, unless one is under way.
    void handleUnfinishedFriendRequests();

    engine::Event<Outcome> attemptEnded;

private:
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;
    void endAttempt(Outcome outcome);

    FriendRequestData _friendRequestData;
    bool waitingForResponseOnFriendRequest = false;
};

} // namespace game
