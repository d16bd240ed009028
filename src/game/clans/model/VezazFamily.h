#pragma once

#include "engine/base/Json.h"
#include "game/social/profile/PlayerRecords.h"

#include <string>
#include <vector>

namespace game {

/// One member of a clan as the clan's panels show it.
struct VezazMember {
    /// Sent and saved as its number.
    enum class Role { BOSS, UNDER_BOSS, INVITER, STANDARD, QUITTED };

    bool isVezazMemberBoss() const { return userRole == Role::BOSS; }

    PlayerProfileFriends playerProfile;
    int id = 0;
    Role userRole = Role::STANDARD;
    /// As the server gives it; the game only keeps and shows it.
    int timestampMemberSince = 0;
    int pointsEarnedForFamily = 0;
};

/// A clan as a reply described it. Its level and member cap follow from its experience points.
struct VezazFamily {
    enum class VezazType { PUBLIC, INVITE_ONLY, CLOSED };

    /// Boss money that founding a clan costs.
    static constexpr int priceForCreatingVezaz = 200;
    static constexpr int baseEpToCalculateLevels = 5000;
    static constexpr float levelFactor = 1.23f;

    /// What stands in a clan list for each member whose details it does not give.
    static const VezazMember& defaultMemberToFakeList();

    int getLevel() const;
    static int getMaximumAmountOfMemebers(int level);
    bool hasVezazEnoughPlacesLeft() const;
    /// How far the clan is towards its next level, from 0 to 1, for a bar.
    float getProgressInLevel() const;
    /// The same as "points/points needed".
    std::string getProgressInLevelString() const;

    /// The clan summaries of a list or search reply; empty for anything but an array.
    static std::vector<VezazFamily> createVezazFamilyInfo(const engine::Json& reply);
    static VezazFamily createVezazFamilyFromServerData(const engine::Json& entry);

    int id = 0;
    std::string vezazName;
    int logoIndex = 0;
    int experiencePoints = 0;
    /// Clan coins, which the shop spends.
    int valuePoints = 0;
    /// In a clan from a list, one placeholder for each member.
    std::vector<VezazMember> vezazMembers;
    std::string vezazDescription;
    VezazType type = VezazType::PUBLIC;
};

} // namespace game
