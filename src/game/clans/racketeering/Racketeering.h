#pragma once

#include "engine/base/Record.h"
#include "game/gear/workercards/Card.h"
#include "game/social/profile/PlayerRecords.h"

#include <optional>
#include <vector>

namespace game {

using Rarity = Card::RarityType;

enum class RacketeeringRewards { PowerUp, InstantCash, Chest, Safe, Ticket, SkillPoint, BossMoney };

/// One reward of a racketeering. Its own rarity decides how much it grants.
struct RacketeeringReward {
    RacketeeringReward() = default;
    RacketeeringReward(Rarity rarityType, RacketeeringRewards racketeeringRewards)
        : rarityType(rarityType), racketeeringRewards(racketeeringRewards) {}

    RacketeeringRewards getRewardType() const { return racketeeringRewards; }
    bool operator==(const RacketeeringReward&) const = default;

    /// Gives the player the reward, and saves what it changed.
    void grant() const;

    /// The seven reward pairs of an upload, each after a comma.
    static std::string createRewardString(const std::vector<RacketeeringReward>& rewards);
    static std::optional<RacketeeringReward> getRewardIfInList(RacketeeringRewards racketeeringRewardType,
                                                               const std::vector<RacketeeringReward>& allRewards);
    /// How a reward of that kind and rarity is written in an upload and in a friend's entry.
    static int indexOf(RacketeeringRewards kind, Rarity rarityType);
    static int GetIndexForSpecialItems(Rarity rarityType);
    static int getTicketRewardIndex(Rarity rarityType);
    static int getBossMoneyRewardIndex(Rarity rarityType);
    /// A rarity, with an error line, where the index fits none.
    static Rarity getRarityByIndexAndType(int index, RacketeeringRewards racketeeringRewardtype);
    /// In the order in which a friend's card shows them: power-up, cash, chest, safe, skill point, ticket, money.
    static std::vector<RacketeeringReward> getRacketeeringRewardFromFriends(int powerUpIndex, int instantCashIndex,
                                                                            int chestIndex, int cardSetIndex,
                                                                            int skillPointIndex, int ticketIndex,
                                                                            int bossMoneyIndex);

    Rarity rarityType = Rarity::Common;
    RacketeeringRewards racketeeringRewards = RacketeeringRewards::BossMoney;

    SAVED_FIELDS(rarityType, racketeeringRewards)
};

/// An offer of the day, or the racketeering that runs.
struct Racketeering {
    /// Less the time that friends take off, once it runs.
    int duration = 0;
    /// The first is shown before collecting.
    std::vector<RacketeeringReward> expeditionRewards;
    bool isActive = false;
    Rarity rarityType = Rarity::Common;
    std::vector<PlayerProfileDisplay> participatingFriends;
    /// Unix seconds: when it started, or for an offer when it was made.
    double startDate = 0;
    /// An offer's place in the day's list; the server's id once it runs.
    int id = 0;

    SAVED_FIELDS(duration, expeditionRewards, isActive, rarityType, participatingFriends, startDate, id)
};

/// A friend's racketeering that the player may join.
struct FriendRacketeering {
    PlayerProfileDisplay playerProfileDisplay;
    /// Friends who have joined, the owner not counted.
    int amountOfUsersJoined = 0;
    Racketeering racketeering;
};

/// "Common" to "Legendary"; throws for any other.
std::string rarityName(Rarity rarityType);
/// 1 for Common to 4 for Legendary; throws for any other.
int rarityNumber(Rarity rarityType);

} // namespace game
