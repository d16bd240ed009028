#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/clans/model/VezazFamily.h"
#include "game/clans/model/VezazReward.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/state/Location.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The player's own place in a clan, and the bonuses that the clan has bought. The server decides both; this keeps
/// what its last answers said, so that the economy and the panels can ask at any time. Everything is class-wide and
/// read from the save on first use; the component on "Scripts" asks for the clan's bonuses when a scene starts.
class VezazController : public engine::Component {
public:
    using Role = VezazMember::Role;
    static constexpr int vezazIdWhenNotJoined = 0;

    static bool isPlayerVezazMember() { return getVezazId() != vezazIdWhenNotJoined; }

    /// Overwrites the own member record, or makes it. Does not save.
    static void setVezazMember(int memberId, Role role, int timestampMemberSince, int pointsEarnedForFamily);
    /// The player has founded or joined a clan.
    static void createVezazObject(int vezazId, Role roleJoined, int memberId, int timestampMemberSince);
    static void createNewVezaz(const std::string& vezazName, int logoIndex, const std::string& vezazDescription,
                               VezazFamily::VezazType vezazType, ClanPanel createClanPanel,
                               CreateVezazRequest::Hooks hooks);
    /// The player has left, or was removed. The record stays, with the role `QUITTED`.
    static void quitVezaz();
    static void setBossToUnderBoss();
    /// Takes the own record from a full read of the own clan; without it there the player was removed, and this
    /// leaves the clan and tells so.
    static bool followOwnRecord(const std::vector<VezazMember>& allVezazMembers);
    static void saveVezazToJson();

    static void setCurrentlyBuyingItem(const VezazReward& reward) { record().itemCurrentlyTriengToBuy = reward; }
    /// A first level of a kind was bought.
    static void afterSuccessfullyBuyingItem(int newValuePoints);
    /// A further level was bought.
    static void UpdateItemsBought(int newValuePoints);
    static void addItemsBought(const VezazReward& reward) { record().itemsBought.push_back(reward); }
    /// Replaces what the clan owns, saves, and takes up the bonuses of the list last fetched.
    static void setItemsBought(const std::vector<VezazReward>& items);
    static void SetIdleCashIncrease();

    /// 1 outside a clan and for the event; throws for a location that is neither a city nor those two.
    static float getIdleCashIncrease(Location location);
    /// The factor that the last fetched rewards give the blockades and bullets, 1 outside a clan.
    static float getRewardFactor(VezazReward::VezazRewardType kind);
    static int getMaxVezazMembers();

    // The own member record must exist for these four.
    static Role getVezazRole() { return member().userRole; }
    static int getMemberId() { return member().id; }
    static int getPointsAdded() { return member().pointsEarnedForFamily; }
    static int getVezazMemberSince() { return member().timestampMemberSince; }
    static bool hasOwnMemberRecord() { return record().vezazMember.has_value(); }

    static int getVezazId() { return record().vezazId; }
    static void setVezazId(int id) { record().vezazId = id; }
    static const std::vector<VezazReward>& getItemsBought() { return record().itemsBought; }
    static int getRewardsCollected() { return record().vezazRewardsCollted; }
    static void setVezazRewardsCollected(int value) { record().vezazRewardsCollted = value; }
    /// The clan that a panel showed last in full.
    static const std::optional<VezazFamily>& getVezazFamily() { return vezazFamily; }
    static void setVezazFamily(const VezazFamily& family) { vezazFamily = family; }

private:
    struct Membership {
        std::optional<VezazMember> vezazMember;
        int vezazRewardsCollted = 0;
        int vezazId = vezazIdWhenNotJoined;
        std::vector<VezazReward> itemsBought;
        VezazReward itemCurrentlyTriengToBuy;
    };

    void start() override;

    static Membership& record();
    static const VezazMember& member();
    static void loadFromJSONs(Membership& membership);
    static void setShownCoins(int valuePoints);

    static inline auto& loaded = engine::state<std::optional<Membership>>();
    static inline auto& vezazFamily = engine::state<std::optional<VezazFamily>>();
    /// By city from New York, the idle-cash bonus taken from the last fetched rewards.
    static inline auto& cityBonuses = engine::state<std::array<std::optional<VezazReward>, 5>>();
};

} // namespace game
