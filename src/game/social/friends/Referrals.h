#pragma once

#include "engine/core/Component.h"
#include "game/clans/requests/VezazRequests.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace game {

enum class ReferralRewardType { PowerUp, InstantCash, CardSet, Chest };

/// One rung of the ladder of rewards for players who came by this player's invitation.
struct ReferralReward {
    /// What is granted, and what the congratulations call it.
    std::string name;
    ReferralRewardType referralRewardType = ReferralRewardType::PowerUp;
    int amount = 1;
    /// A power-up's factor.
    int specialIndicator = 0;
};

namespace Referrals {

/// How many invited players each rung needs.
constexpr std::array milestonesNewFriendReffered{1, 3, 5, 10, 20, 30, 40, 50};

const std::array<ReferralReward, milestonesNewFriendReffered.size()>& allRefferalRewards();
/// The next rung has been reached. After the last one there is none.
bool isRewardReadyToCollect();
/// Grants the next rung, saves what it gave and counts it as collected; nothing if it is not ready.
std::optional<ReferralReward> collectNextReward();

/// What the player passes on, so that whoever enters it becomes a friend. Empty without an account.
std::string ownInvitationCode();
/// Passes a prepared invitation on through the player's share: the desktop puts it on the clipboard and says so.
void SendInviteLink(const std::string& inviteLink);
/// An invitation code, or a link's parameters "requestor_userid=12&x=y", as keys and values. A part without "=" is
/// skipped.
std::map<std::string, std::string> readInvitationCode(const std::string& code);
/// Acts on the parameters of an invitation: a clan's joins that clan as an ordinary member, bringing the invitation of
/// the member who sent it, and a friend's becomes a friend request. One that cannot be read, or the player's own, is
/// ignored; the answer says whether it was. The panel that took the invitation hears if the clan turned the join down.
bool CheckIfPlayerCameFromInvite(const std::map<std::string, std::string>& keyValuePair, ClanPanel asker = {},
                                 JoinVezazRequestController::Hooks joinHooks = {});

} // namespace Referrals

/// A button that recommends the game.
class ShareApp : public engine::Component {
public:
    static void describe(engine::Binding<ShareApp>& bind);

    void shareApp();
};

} // namespace game
