/*
 * Turns invitations into friends or clan members, and the number of invited players into rewards.
 * A typed code or a link's parameters become one map of keys and values, which
 * CheckIfPlayerCameFromInvite passes on as a clan join or a friend request. The rewards form a
 * ladder climbed one rung at a time, with PlayerProfileController keeping both the invited players
 * and the rungs collected.
 */
#include "game/social/friends/Referrals.h"

#include "engine/base/Strings.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/gear/workercards/CardManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/catalogue/Goods.h"
#include "game/social/friends/FriendRequests.h"
#include "game/social/friends/InvitationCode.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/ui/settings/Links.h"
#include "platform/desktop/Desktop.h"

#include <chrono>

namespace game {

namespace Referrals {
namespace {

using namespace std::chrono_literals;
using Type = ReferralRewardType;

constexpr std::string_view requestorKey = "requestor_userid";
constexpr std::string_view clanKey = "vezaz_invite_id";

/// The member who sent a clan's invitation and his proof, if the link has both.
std::optional<VezazInvitation> invitationIn(const std::map<std::string, std::string>& keyValuePair) {
    const auto requestor = keyValuePair.find(std::string(requestorKey));
    const auto proof = keyValuePair.find("invite_proof");
    const auto inviter = requestor != keyValuePair.end() ? engine::parseInt64(requestor->second) : std::nullopt;
    // Without a readable sender or a proof the clan join still goes out, only with no invitation
    // attached.
    if (!inviter || proof == keyValuePair.end()) return std::nullopt;
    return VezazInvitation{*inviter, proof->second};
}

// Compares whole names, so ReferralReward1 does not match ReferralReward10. A name not listed here
// grants nothing, without a message, so a new rung in allRefferalRewards needs its line here. Of
// the other fields only specialIndicator is read, as a power-up's factor.
void grant(const ReferralReward& reward) {
    const std::string& name = reward.name;
    const int factor = reward.specialIndicator;
    if (name == "ReferralReward1") Goods::powerUp("1h10x", factor, 1h).grant();
    if (name == "ReferralReward3") Goods::instantCash("1d", 24h).grant();
    if (name == "ReferralReward5") Goods{Goods::Kind::LegendarySafe, 1}.grant();
    if (name == "ReferralReward10") CardManager::buyChest(Card::RarityType::Epic, true);
    if (name == "ReferralReward20") Goods::powerUp("10m1000x", factor, 10min).grant();
    if (name == "ReferralReward30") Goods{Goods::Kind::LegendarySafe, 5}.grant();
    if (name == "ReferralReward40") CardManager::buyChest(Card::RarityType::Legendary, true);
    if (name == "ReferralReward50") Goods::powerUp("10m2000x", factor, 10min).grant();
}

} // namespace

// Runs parallel to milestonesNewFriendReffered: a rung and its milestone share an index, so both
// lists have to change together. A milestone added without a reward would leave a last entry with
// an empty name, for which grant does nothing.
const std::array<ReferralReward, milestonesNewFriendReffered.size()>& allRefferalRewards() {
    static const std::array<ReferralReward, milestonesNewFriendReffered.size()> ladder{{
        {"ReferralReward1", Type::PowerUp, 1, 10},
        {"ReferralReward3", Type::InstantCash, 1, 24},
        {"ReferralReward5", Type::CardSet, 1, 3},
        {"ReferralReward10", Type::Chest, 1, 3},
        {"ReferralReward20", Type::PowerUp, 1, 1000},
        {"ReferralReward30", Type::CardSet, 1, 4},
        {"ReferralReward40", Type::Chest, 1, 4},
        {"ReferralReward50", Type::PowerUp, 1, 2000},
    }};
    return ladder;
}

bool isRewardReadyToCollect() {
    // The number collected is the index of the next milestone: with 2 collected it is 5, so 4
    // invited players are too few. After all eight, the size check comes before at, which would
    // throw.
    const auto next = static_cast<std::size_t>(PlayerProfileController::getRewardCollectedForReferrals());
    return next < milestonesNewFriendReffered.size() &&
           PlayerProfileController::getPlayersInvitedToGame() >= milestonesNewFriendReffered.at(next);
}

std::optional<ReferralReward> collectNextReward() {
    if (!isRewardReadyToCollect()) return std::nullopt;
    const auto next = static_cast<std::size_t>(PlayerProfileController::getRewardCollectedForReferrals());
    const ReferralReward& reward = allRefferalRewards().at(next);
    const SaveBatch batch;
    grant(reward);
    // The power-ups and vouchers live in the game save, the safes in the shop's; the chests' cards save themselves.
    SaveLoadManager::Save(true);
    ShopItemsManager::SaveShopItemsToJSON();
    // This keeps a rung from being granted twice. Each call gives one: with 10 invited and none
    // collected, four calls grant those for 1, 3, 5 and 10.
    PlayerProfileController::setNextRewardCollectedForReferrals();
    return reward;
}

std::string ownInvitationCode() {
    // User id 12 becomes 000C-9: C stands for 12, zeros fill up to four places, and 4 * 12 + 5 * 9
    // = 93 is a multiple of 31.
    const auto userId = engine::parseInt64(UserController::GetUserId());
    return userId ? InvitationCode::write(*userId) : "";
}

void SendInviteLink(const std::string& inviteLink) {
    VexLogger::Error("SendInviteLink.inviteLink = " + inviteLink);
    platform::desktop().share(inviteLink);
}

std::map<std::string, std::string> readInvitationCode(const std::string& code) {
    // Tried first, as parameters cannot pass for a code: "=" is not one of its letters, so the
    // reading fails and the text is split instead.
    if (const auto userId = InvitationCode::read(code)) return {{std::string(requestorKey), std::to_string(*userId)}};

    std::map<std::string, std::string> parameters;
    for (const std::string_view part : engine::split(engine::trim(code), '&')) {
        const auto equals = part.find('=');
        if (equals == std::string_view::npos) continue;
        // A repeated key keeps its last value, and only the first "=" splits: a=b=c gives a the
        // value b=c.
        parameters[std::string(engine::trim(part.substr(0, equals)))] =
            std::string(engine::trim(part.substr(equals + 1)));
    }
    return parameters;
}

bool CheckIfPlayerCameFromInvite(const std::map<std::string, std::string>& keyValuePair, ClanPanel asker,
                                 JoinVezazRequestController::Hooks joinHooks) {
    VexLogger::Info("checkIfPlayerCameFromInvite, found event");
    for (const auto& [key, value] : keyValuePair)
        VexLogger::Info("checkIfPlayerCameFromInvite, " + key + "=" + value);

    // The clan key goes first: its link may carry requestor_userid too, which then names the
    // inviter and makes no friend request.
    if (const auto clan = keyValuePair.find(std::string(clanKey)); clan != keyValuePair.end()) {
        const auto members = keyValuePair.find("max_members");
        const auto clanId = engine::parseInt(clan->second);
        const auto cap = members != keyValuePair.end() ? engine::parseInt(members->second) : std::nullopt;
        if (!clanId || !cap) return false;
        JoinVezazRequestController::GetInstance().joinVezazRequest(*clanId, VezazMember::Role::STANDARD, *cap,
                                                                   std::move(asker), std::move(joinHooks),
                                                                   invitationIn(keyValuePair));
        return true;
    }
    const auto requestor = keyValuePair.find(std::string(requestorKey));
    if (requestor == keyValuePair.end()) return false;
    VexLogger::Info("requestor_userid = " + requestor->second);
    // Only a number can be a user id; anything else would go into the request's path.
    const bool isUserId = engine::parseInt64(requestor->second).has_value();
    if (!isUserId || requestor->second == UserController::GetUserId()) return false;
    FriendRequest::GetInstance().createFriendRequest(requestor->second, true, false);
    // The outcome is not awaited: a request that was only queued counts as taken.
    return true;
}

} // namespace Referrals

ENGINE_COMPONENT(ShareApp);

void ShareApp::describe(engine::Binding<ShareApp>& bind) {
    ENGINE_BIND(shareApp);
}

void ShareApp::shareApp() {
    platform::desktop().share("Check this game out and rule New York: Corvado " + links::storePage.get());
}

} // namespace game
