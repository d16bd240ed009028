#pragma once

#include "engine/base/Record.h"
#include "engine/base/State.h"

#include <optional>

namespace game {

/// A friendship to tell the server of. The requestor is the player whose invitation this player followed.
struct FriendRequestData {
    std::string requestorUserId;
    bool install = false;
    bool reinstall = false;
};

/// The friend requests that the server has not accepted yet. The file is read on first use and written on each change.
class SaveFriendlistRequests {
public:
    /// Each requestor is queued once.
    static void saveFailedFriendRequest(const FriendRequestData& request);
    static void finishedFriendRequest(const std::string& requestorUserId);
    /// The oldest one, which stays queued.
    static std::optional<FriendRequestData> handleUnfinishedFriendRequests();
    static bool isFriendRequestOpen() { return queue()._requestOpen; }
    static void saveToJSON();

private:
    struct SaveFriendList {
        bool _requestOpen = false;
        std::vector<std::string> _requestorUserIds;
        std::vector<bool> _wereFirstInstalls;
        std::vector<bool> _wereReinstalls;

        SAVED_FIELDS(_requestOpen, _requestorUserIds, _wereFirstInstalls, _wereReinstalls)
        void afterLoad();
    };

    static SaveFriendList& queue();

    static inline auto& loaded = engine::state<std::optional<SaveFriendList>>();
};

} // namespace game
