/*
 * Turns a reward's kind and rarity into what the player receives, and into the number that stands
 * for it in an upload. The tables are indexed by rarity from Common, and grant reads them, hands
 * the amount to the manager in charge and saves there. indexOf and getRarityByIndexAndType are
 * opposites: the first writes the number, the second searches the rarities for the one that yields
 * it. createRewardString and getRacketeeringRewardFromFriends apply them to a whole set of
 * rewards, with 0 for a kind that is absent.
 */
#include "game/clans/racketeering/Racketeering.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Random.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/gear/chests/ChestManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/shop/ShopItemsManager.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace game {

namespace {

using Kind = RacketeeringRewards;

constexpr std::array rarities{Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};

/// By rarity from Common.
template <class Value>
using ByRarity = std::array<Value, 4>;

struct PowerUpGrant {
    const char* name;
    int factor;
    float seconds;
};
// The seconds must agree with the name: "10m10x" is a factor of 10 for 600 seconds.
constexpr ByRarity<PowerUpGrant> powerUps{
    {{"1h2x", 2, 3600}, {"10m10x", 10, 600}, {"15m20x", 20, 900}, {"10m100x", 100, 600}}};

struct InstantCashGrant {
    const char* name;
    float seconds;
};
constexpr ByRarity<InstantCashGrant> instantCash{
    {{"30m Instant Cash", 1800}, {"1h Instant Cash", 3600}, {"4h Instant Cash", 14'400}, {"1d Instant Cash", 86'400}}};

struct SafeGrant {
    SafeRarityTypes kind;
    int count;
};
constexpr ByRarity<SafeGrant> safes{{{SafeRarityTypes::RareSafe, 1},
                                     {SafeRarityTypes::RareSafe, 2},
                                     {SafeRarityTypes::LegendarySafe, 1},
                                     {SafeRarityTypes::LegendarySafe, 5}}};

// Ticket and boss money amounts are also the numbers written in an upload. Within each of these
// two tables they must differ from one another and from 0, or the rarity can't be read back.
constexpr ByRarity<int> tickets{1, 2, 3, 5};
constexpr ByRarity<int> bossMoney{20, 50, 200, 500};
// Common and Rare may share an amount here, because skill points are uploaded by rarity number and
// not by amount.
constexpr ByRarity<int> skillPoints{1, 1, 2, 3};

/// The order in which an upload lists the kinds.
constexpr std::array uploadOrder{Kind::PowerUp, Kind::InstantCash, Kind::Chest,    Kind::Safe,
                                 Kind::Ticket,  Kind::SkillPoint,  Kind::BossMoney};

// Shifts 1 to 4 down to 0 to 3, so Epic reads the third entry. An invalid rarity throws in
// rarityNumber before any table is read.
std::size_t place(Rarity rarityType) {
    return static_cast<std::size_t>(rarityNumber(rarityType) - 1);
}

SkilltreeInfo::SkillColors getRandomSkillPointColor() {
    using Color = SkilltreeInfo::SkillColors;
    constexpr std::array colors{Color::Blue, Color::Orange, Color::Purple, Color::Red};
    // Relies on range leaving out its upper bound, as the valid places are 0 to 3.
    return colors.at(static_cast<std::size_t>(engine::random().range(0, 4)));
}

void saveGameData() {
    SaveLoadManager::Save(true);
}

// Safes go under the key "CardSet", which matches cardSetIndex when a friend's entry is read; the
// other kinds use their enum name.
std::string uploadKey(Kind kind) {
    return kind == Kind::Safe ? "CardSet" : engine::enumName(kind);
}

} // namespace

int rarityNumber(Rarity rarityType) {
    if (rarityType < Rarity::Common || rarityType > Rarity::Legendary) throw std::out_of_range("rarityType");
    return static_cast<int>(rarityType);
}

std::string rarityName(Rarity rarityType) {
    // Called for its check alone: it throws for an invalid rarity before a name is looked up.
    rarityNumber(rarityType);
    return engine::enumName(rarityType);
}

void RacketeeringReward::grant() const {
    // Worked out first, so that an invalid rarity throws before anything is granted or saved. Each
    // case then saves through the manager that holds what it changed.
    const std::size_t rarity = place(rarityType);
    switch (racketeeringRewards) {
    case Kind::PowerUp: {
        const PowerUpGrant& boost = powerUps.at(rarity);
        BoostManager::getInstance().addBoostToList({boost.name, 1, boost.factor, boost.seconds});
        saveGameData();
        break;
    }
    case Kind::InstantCash:
        InstantCashManager::getInstance().addItemToList(
            {instantCash.at(rarity).name, 1, instantCash.at(rarity).seconds});
        saveGameData();
        break;
    case Kind::Chest:
        // Four rarities share three chests: Rare and Epic both give the rare chest, and only
        // Legendary gives the epic one.
        if (rarityType == Rarity::Common)
            ChestManager::addCommonChest();
        else if (rarityType == Rarity::Legendary)
            ChestManager::addEpicChest();
        else
            ChestManager::addRareChest();
        saveGameData();
        break;
    case Kind::Safe:
        ShopItemsManager::addSafe(safes.at(rarity).kind, safes.at(rarity).count);
        ShopItemsManager::SaveShopItemsToJSON();
        break;
    case Kind::Ticket:
        ShopItemsManager::addRevolverTickets(tickets.at(rarity));
        ShopItemsManager::SaveShopItemsToJSON();
        break;
    case Kind::SkillPoint:
        SkillTreeManager::addSkillpoints(getRandomSkillPointColor(), skillPoints.at(rarity));
        SkillTreeManager::SaveSkilltree();
        break;
    case Kind::BossMoney:
        GameManager::addBossMoney(bossMoney.at(rarity));
        saveGameData();
        break;
    }
}

int RacketeeringReward::GetIndexForSpecialItems(Rarity rarityType) {
    return rarityNumber(rarityType);
}

int RacketeeringReward::getTicketRewardIndex(Rarity rarityType) {
    return tickets.at(place(rarityType));
}

int RacketeeringReward::getBossMoneyRewardIndex(Rarity rarityType) {
    return bossMoney.at(place(rarityType));
}

// Tickets and boss money are written as amounts, the rest as rarity numbers. An Epic reward is
// thus 3 for a ticket, 200 for boss money and 3 for a chest.
int RacketeeringReward::indexOf(Kind kind, Rarity rarityType) {
    if (kind == Kind::Ticket) return getTicketRewardIndex(rarityType);
    if (kind == Kind::BossMoney) return getBossMoneyRewardIndex(rarityType);
    return GetIndexForSpecialItems(rarityType);
}

// Compares the kind only and returns a copy of the first match, so a second reward of the same
// kind is not seen.
std::optional<RacketeeringReward>
RacketeeringReward::getRewardIfInList(Kind racketeeringRewardType, const std::vector<RacketeeringReward>& allRewards) {
    const auto found = std::ranges::find(allRewards, racketeeringRewardType, &RacketeeringReward::racketeeringRewards);
    if (found == allRewards.end()) return std::nullopt;
    return *found;
}

// The leading comma means the text continues an object that already has a field. A Common chest
// with a Rare ticket writes 1 for Chest, 2 for Ticket and 0 for the other five.
std::string RacketeeringReward::createRewardString(const std::vector<RacketeeringReward>& rewards) {
    std::string text;
    for (const Kind kind : uploadOrder) {
        const std::optional<RacketeeringReward> reward = getRewardIfInList(kind, rewards);
        text += fmt::format(",\"{}\":{}", uploadKey(kind), reward ? indexOf(kind, reward->rarityType) : 0);
    }
    return text;
}

// Tries indexOf on each rarity until one gives the index: 200 for boss money is Epic, while 4 for
// a ticket matches none and ends as Common.
Rarity RacketeeringReward::getRarityByIndexAndType(int index, Kind racketeeringRewardtype) {
    for (const Rarity rarity : rarities) {
        if (indexOf(racketeeringRewardtype, rarity) == index) return rarity;
    }
    VexLogger::Error(fmt::format("Didnt found rarity for racketeeringRewardtype = {} and index = {}",
                                 engine::enumName(racketeeringRewardtype), index));
    return Rarity::Common;
}

std::vector<RacketeeringReward>
RacketeeringReward::getRacketeeringRewardFromFriends(int powerUpIndex, int instantCashIndex, int chestIndex,
                                                     int cardSetIndex, int skillPointIndex, int ticketIndex,
                                                     int bossMoneyIndex) {
    const std::array<std::pair<Kind, int>, 7> indexes{{{Kind::PowerUp, powerUpIndex},
                                                       {Kind::InstantCash, instantCashIndex},
                                                       {Kind::Chest, chestIndex},
                                                       {Kind::Safe, cardSetIndex},
                                                       {Kind::SkillPoint, skillPointIndex},
                                                       {Kind::Ticket, ticketIndex},
                                                       {Kind::BossMoney, bossMoneyIndex}}};
    std::vector<RacketeeringReward> rewards;
    for (const auto& [kind, index] : indexes) {
        // A 0 means the friend has no reward of this kind. It is skipped here, since the lookup
        // would log an error and turn it into a Common reward.
        if (index != 0) rewards.emplace_back(getRarityByIndexAndType(index, kind), kind);
    }
    return rewards;
}

} // namespace game
