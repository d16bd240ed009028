/*
 * Keeps the player's clan membership in static state and answers what bonuses the clan gives. All
 * access to the membership goes through record(), which loads the save on first use; changes are
 * made in memory and then written by saveVezazToJson, though not every setter saves. Bonuses come
 * from the rewards that GetVezazRewardsRequest last fetched: getRewardFactor reads that list
 * directly, while getIdleCashIncrease reads a per-city copy that SetIdleCashIncrease has to
 * refresh.
 */
#include "game/clans/model/VezazController.h"

#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/social/profile/PlayerProfileController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

using Kind = VezazReward::VezazRewardType;

/// The clan's save file.
struct SavedDataVezazMember {
    int vezazId = 0;
    int memberId = 0;
    VezazMember::Role userRole = VezazMember::Role::STANDARD;
    int timestampMemberSince = 0;
    int pointsEarnedForFamily = 0;
    int indexForRewardsCollected = 0;
    std::vector<VezazReward> itemsBought;

    SAVED_FIELDS(vezazId, memberId, userRole, timestampMemberSince, pointsEarnedForFamily, indexForRewardsCollected,
                 itemsBought)
};

// The order is that of the cities in Location and of the slots in cityBonuses, so the three have
// to change together.
constexpr std::array<Kind, 5> cityKinds{Kind::IdleCashIncreaseNY, Kind::IdleCashIncreaseCH, Kind::IdleCashIncreaseHW,
                                        Kind::IdleCashIncreaseLW, Kind::IdleCashIncreaseMI};

const AddSaveHooks saveHooks({.saveBeforeUpload = &VezazController::saveVezazToJson});

} // namespace

ENGINE_COMPONENT(VezazController);

void VezazController::start() {
    if (isPlayerVezazMember()) GetVezazRewardsRequest::GetInstance().getVezazRewards(getVezazId());
}

VezazController::Membership& VezazController::record() {
    // Loading is tried once. Without a save file the defaults stay: no member record, and the id
    // that means not joined.
    if (!loaded) {
        loaded.emplace();
        loadFromJSONs(*loaded);
    }
    return *loaded;
}

void VezazController::loadFromJSONs(Membership& membership) {
    const auto saved = SaveLoadManager::LoadFromJSon<SavedDataVezazMember>(FileType::VezazFamily);
    if (!saved) return;
    // The save holds no profile, so the player's current one is put in.
    membership.vezazMember = VezazMember{.playerProfile = PlayerProfileController::getPlayerProfile(),
                                         .id = saved->memberId,
                                         .userRole = saved->userRole,
                                         .timestampMemberSince = saved->timestampMemberSince,
                                         .pointsEarnedForFamily = saved->pointsEarnedForFamily};
    membership.vezazRewardsCollted = saved->indexForRewardsCollected;
    membership.vezazId = saved->vezazId;
    membership.itemsBought = saved->itemsBought;
}

const VezazMember& VezazController::member() {
    // A player who has quit still has a record, so this throws only if none was ever loaded or
    // set.
    if (!record().vezazMember) throw std::logic_error("the player has never been in a clan");
    return *record().vezazMember;
}

void VezazController::saveVezazToJson() {
    const Membership& membership = record();
    // Without a member record nothing is written, and a clan id set on its own stays in memory
    // only.
    if (!membership.vezazMember) return;
    const VezazMember& own = *membership.vezazMember;
    SaveLoadManager::SaveToJSon(FileType::VezazFamily,
                                SavedDataVezazMember{.vezazId = membership.vezazId,
                                                     .memberId = own.id,
                                                     .userRole = own.userRole,
                                                     .timestampMemberSince = own.timestampMemberSince,
                                                     .pointsEarnedForFamily = own.pointsEarnedForFamily,
                                                     .indexForRewardsCollected = membership.vezazRewardsCollted,
                                                     .itemsBought = membership.itemsBought});
}

void VezazController::setVezazMember(int memberId, Role role, int timestampMemberSince, int pointsEarnedForFamily) {
    record().vezazMember = VezazMember{.playerProfile = PlayerProfileController::getPlayerProfile(),
                                       .id = memberId,
                                       .userRole = role,
                                       .timestampMemberSince = timestampMemberSince,
                                       .pointsEarnedForFamily = pointsEarnedForFamily};
}

void VezazController::createVezazObject(int vezazId, Role roleJoined, int memberId, int timestampMemberSince) {
    record().vezazId = vezazId;
    // The record has to exist before the save, which would otherwise write nothing. Points start
    // at 0 for a new membership.
    setVezazMember(memberId, roleJoined, timestampMemberSince, 0);
    saveVezazToJson();
    VexLogger::Info("createVezazObject done!");
}

void VezazController::createNewVezaz(const std::string& vezazName, int logoIndex, const std::string& vezazDescription,
                                     VezazFamily::VezazType vezazType, ClanPanel createClanPanel,
                                     CreateVezazRequest::Hooks hooks) {
    const VezazFamily family{.id = getVezazId(),
                             .vezazName = vezazName,
                             .logoIndex = logoIndex,
                             .vezazDescription = vezazDescription,
                             .type = vezazType};
    CreateVezazRequest::GetInstance().createVezazRequest(family, std::move(createClanPanel), std::move(hooks));
}

void VezazController::quitVezaz() {
    Membership& membership = record();
    membership.vezazRewardsCollted = 0;
    // From here isPlayerVezazMember is false, so both bonus getters return 1 for cities and
    // rewards even though the fetched list and the city slots are left as they are.
    membership.vezazId = vezazIdWhenNotJoined;
    // The record is overwritten and not removed: without one, saveVezazToJson would return early
    // and the file would still name the old clan.
    setVezazMember(0, Role::QUITTED, 0, 0);
    membership.itemsBought.clear();
    saveVezazToJson();
}

void VezazController::setBossToUnderBoss() {
    // value() throws if there is no member record.
    record().vezazMember.value().userRole = Role::UNDER_BOSS;
    saveVezazToJson();
}

bool VezazController::followOwnRecord(const std::vector<VezazMember>& allVezazMembers) {
    // Matches by member id. getMemberId throws without an own record, so one has to exist before
    // this is called.
    const auto own = std::ranges::find(allVezazMembers, getMemberId(), &VezazMember::id);
    if (own == allVezazMembers.end()) {
        quitVezaz();
        return false;
    }
    // This branch updates memory only, while the removal above is saved by quitVezaz.
    setVezazMember(own->id, own->userRole, own->timestampMemberSince, own->pointsEarnedForFamily);
    return true;
}

void VezazController::setShownCoins(int valuePoints) {
    // Does nothing until a clan has been set with setVezazFamily.
    if (vezazFamily) vezazFamily->valuePoints = valuePoints;
}

void VezazController::afterSuccessfullyBuyingItem(int newValuePoints) {
    // The reward comes from setCurrentlyBuyingItem, which has to be called before the purchase
    // completes.
    addItemsBought(record().itemCurrentlyTriengToBuy);
    setShownCoins(newValuePoints);
    saveVezazToJson();
}

void VezazController::UpdateItemsBought(int newValuePoints) {
    const VezazReward& bought = record().itemCurrentlyTriengToBuy;
    for (VezazReward& owned : record().itemsBought) {
        // Replaces the whole entry of the same kind, its level included, so the list does not
        // grow. If no entry has that kind, the list stays as it was.
        if (owned.vezazRewardType == bought.vezazRewardType) owned = bought;
    }
    setShownCoins(newValuePoints);
    saveVezazToJson();
}

void VezazController::setItemsBought(const std::vector<VezazReward>& items) {
    record().itemsBought = items;
    for (const VezazReward& item : items)
        VexLogger::Info("Bought item " + engine::enumName(item.vezazRewardType));
    saveVezazToJson();
    SetIdleCashIncrease();
}

void VezazController::SetIdleCashIncrease() {
    const std::vector<VezazReward>& fetched = GetVezazRewardsRequest::allVezazRewards;
    // Every slot is assigned anew, so a bonus from an earlier list does not linger.
    for (std::size_t city = 0; city < cityKinds.size(); ++city)
        cityBonuses[city] = lastOfKind(fetched, cityKinds.at(city));
}

float VezazController::getIdleCashIncrease(Location location) {
    if (location == Location::EventLocation || location == Location::UnknownLocation) return 1;
    // Comes before the membership test, so a bad location throws for players outside a clan as
    // well.
    if (!isCity(location)) throw std::out_of_range("location");
    if (!isPlayerVezazMember()) return 1;

    // City values start at 1 and slots at 0: New York, value 1, reads slot 0, and the fifth city
    // reads slot 4.
    const std::optional<VezazReward>& bonus = cityBonuses.at(static_cast<std::size_t>(location) - 1);
    return bonus ? VezazReward::factorAt(VezazReward::bonusBase10InLevel, bonus->level) : 1;
}

float VezazController::getRewardFactor(Kind kind) {
    if (!isPlayerVezazMember()) return 1;
    const std::optional<VezazReward> owned = lastOfKind(GetVezazRewardsRequest::allVezazRewards, kind);
    if (!owned) return 1;
    // These two kinds take their factor from bonusBase25InLevel; any other kind uses
    // bonusBase10InLevel.
    const bool larger = kind == Kind::BlockadeTimeReduction || kind == Kind::BulletOfflineTime;
    return VezazReward::factorAt(larger ? VezazReward::bonusBase25InLevel : VezazReward::bonusBase10InLevel,
                                 owned->level);
}

int VezazController::getMaxVezazMembers() {
    // Until a clan has been set, the cap of level 1 is given.
    return vezazFamily ? VezazFamily::getMaximumAmountOfMemebers(vezazFamily->getLevel())
                       : VezazFamily::getMaximumAmountOfMemebers(1);
}

} // namespace game
