/*
 * Keeps the live capos in ownedCapoList in step with their records in savedCapos. Loading goes
 * from record to capo, through SetPlayerCapoSave and then SetOwnedCapoList. A change in play goes
 * the other way: the live capo is altered first, then updatedSavedCapoList copies it into its
 * record and has the save written. The player's capo has a further record, savedPlayerCapo, which
 * also holds the class and ability choices. Owned capos are matched by name and rarity, so a new
 * nickname has to reach the live capo and the records alike.
 */
#include "game/capos/collection/CapoManager.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/gear/collection/GearManager.h"
#include "game/social/profile/PlayerProfileController.h"
#include "platform/files/Preferences.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

// Refuses the record before its indices can reach the catalogue, where a bad one would throw
// std::out_of_range instead of a JSON error.
void PlayerCapoSave::afterLoad() const {
    if (!CapoCatalogue::isPlayerAbilityChoice(activeAbilityIndex, passiveAbilityIndex))
        throw engine::JsonError(fmt::format("the abilities {} and {} are no choice of the player's", activeAbilityIndex,
                                            passiveAbilityIndex));
}

ENGINE_COMPONENT(CapoManager);

namespace {

using Rarity = Capo::CapoRarityType;

constexpr int developerCardAmount = 100;

// The mirror of readSquadTotals: a total added to one of the two has to be added to the other.
void writeSquadTotals(GameSaveData& save) {
    save.savedCapoHP = CapoManager::capoHP;
    save.savedCapoFirePower = CapoManager::capoFirePower;
}

void readSquadTotals(const GameSaveData& save) {
    CapoManager::capoHP = save.savedCapoHP;
    CapoManager::capoFirePower = save.savedCapoFirePower;
}

const AddSaveHooks saveHooks({.writeGameSave = writeSquadTotals, .readGameSave = readSquadTotals});

// Returns the object held in the collection, which need not be the one passed in; null if no owned
// capo has that name and rarity.
CapoPtr findOwned(const Capo& capo) {
    const auto found = std::ranges::find_if(CapoManager::ownedCapoList, [&](const CapoPtr& owned) {
        return owned->isKnownAs(capo.fullName, capo.capoRarityType);
    });
    return found == CapoManager::ownedCapoList.end() ? nullptr : *found;
}

CapoSave recordOf(const Capo& capo) {
    CapoSave record{capo.fullName, capo.level, capo.amount, capo.starLevel, capo.capoRarityType, {}};
    // Gear is recorded by card name only; SetOwnedCapoList turns the names back into cards.
    for (const auto& card : capo.gearCards) {
        record.gearCards.push_back(card->cardName);
    }
    return record;
}

/// A file may hold what the tables have no row for: each value is taken as far as the capo's own rarity reaches.
void applyProgress(Capo& capo, const CapoSave& record) {
    // A record with level 0 and -3 cards, for example, gives level 1 and no cards.
    capo.starLevel = std::clamp(record.starLevel, 0, capo.getCapoMaxStarLevel());
    capo.level = std::clamp(record.level, 1, capo.lastLevel());
    capo.amount = std::max(record.amount, 0);
}

void storePlayerProgress(const Capo& player) {
    // Assigns only the CapoSave part, so the class and the two ability indices in the player's
    // record survive.
    static_cast<CapoSave&>(CapoManager::savedPlayerCapo) = recordOf(player);
}

} // namespace

void CapoManager::onCreate() {
    // In the developers' arena the tools fill the collection.
    if (object().scene().name() == "test") return;

    // The load comes first because a grant further down writes the save, which must by then
    // contain the loaded collection.
    FightSystemPersistency::loadJSON();
    capoManagerInitialized = true;
    ownedCapoListLoaded = true;
    checkIfPlayerNickNameChanged();
    grantFirstPurchaseCapo();
}

void CapoManager::grantFirstPurchaseCapo() {
    constexpr auto owedKey = "BrunoTessaro";
    if (!platform::preferences().hasKey(owedKey)) return;
    grant(CapoCatalogue::find("Bruno Tessaro"));
    // The key goes only after the grant, so a stop between the two repeats the gift at the next
    // start rather than losing it.
    platform::preferences().deleteKey(owedKey);
    platform::preferences().save();
}

const CapoList& CapoManager::GetAllCapoList() {
    return CapoCatalogue::all();
}

bool CapoManager::CheckIfCapoAlreadyOwned(const Capo& capo) {
    return findOwned(capo) != nullptr;
}

int CapoManager::getAmountOfCapo(const Capo& capo) {
    const CapoPtr owned = findOwned(capo);
    return owned ? owned->amount : 0;
}

CapoList CapoManager::getCaposWithAmount() {
    CapoList sorted = ownedCapoList;
    // The stable sort leaves capos with equal amounts in the order in which they joined the
    // collection.
    std::ranges::stable_sort(sorted, std::greater{}, &Capo::amount);
    return sorted;
}

CapoList CapoManager::getCaposByRank() {
    CapoList sorted = ownedCapoList;
    // Pairs compare by their first member, so level decides only between capos of the same rarity.
    const auto rank = [](const CapoPtr& capo) { return std::pair(capo->capoRarityType, capo->level); };
    std::ranges::stable_sort(sorted, std::greater{}, rank);
    return sorted;
}

CapoList CapoManager::GetNotOwnedCapos() {
    CapoList missing = CapoCatalogue::all();
    std::erase_if(missing, [](const CapoPtr& capo) {
        // The player's capo is judged by whether the collection is empty, not by a search for it.
        return capo->isPlayer() ? !ownedCapoList.empty() : CheckIfCapoAlreadyOwned(*capo);
    });
    return missing;
}

CapoPtr CapoManager::getCapoPrefabForFighter(std::string_view capoName) {
    // Only the name is compared here, unlike in findOwned, and the first match wins.
    const auto found = std::ranges::find(ownedCapoList, capoName, &Capo::fullName);
    return found == ownedCapoList.end() ? nullptr : *found;
}

std::string CapoManager::getEquippedCapo(const GearCard& gearCard) {
    for (const CapoPtr& capo : ownedCapoList) {
        if (std::ranges::count(capo->gearCards, gearCard.cardName, &GearCard::cardName) > 0) return capo->fullName;
    }
    return localize("None");
}

CapoGrant CapoManager::grant(const CapoPtr& capo) {
    // Has to be settled before the capo is added, after which it would count as owned. Both
    // branches write the save.
    const bool isNew = !CheckIfCapoAlreadyOwned(*capo);
    if (isNew) {
        AddNewCapoToOwnedList(capo);
    } else {
        AddCapoAmount(*capo);
    }
    return {capo, isNew};
}

void CapoManager::takeSpareCards(const CapoList& cards) {
    for (const CapoPtr& capo : cards) {
        // Works on the shared objects, so a capo listed three times loses three cards. Callers
        // must have checked that it has that many, as nothing here stops at zero.
        --capo->amount;
    }
}

void CapoManager::AddNewCapoToOwnedList(const CapoPtr& capo) {
    if (!capo) return;
    // The other fields of this record are zero, so the capo starts at level 1 with no stars and no
    // spare cards, whatever progress the shared object had before.
    applyProgress(*capo, {.level = 1});
    capo->refreshStats();
    // Set after refreshStats so that these zeros stand whatever it leaves in the four fields.
    capo->dodgeChance = capo->critChance = capo->armor = capo->shield = 0;
    ++totalAmountOfOwnedCapos;
    AddCapoToOwnedList(capo);
}

void CapoManager::AddCapoAmount(const Capo& capo) {
    // An unowned capo gains nothing, yet the save is still written.
    if (const CapoPtr owned = findOwned(capo)) ++owned->amount;
    updatedSavedCapoList();
}

void CapoManager::AddCapoToOwnedList(const CapoPtr& capo) {
    ownedCapoList.push_back(capo);
    updatedSavedCapoList();
}

// Replaces the record of each owned capo, or appends one if there is none. Records without an
// owned capo are left as they are, which is how those unknown to the catalogue get through a save.
void CapoManager::updatedSavedCapoList() {
    for (const CapoPtr& capo : ownedCapoList) {
        const auto isItsRecord = [&](const CapoSave& record) { return capo->isKnownAs(record.name, record.rarity); };
        const auto record = std::ranges::find_if(savedCapos, isItsRecord);
        if (record == savedCapos.end()) {
            savedCapos.push_back(recordOf(*capo));
        } else {
            *record = recordOf(*capo);
        }
        if (capo->isPlayer()) storePlayerProgress(*capo);
    }
    ownedCapoListLoaded = true;
    FightSystemPersistency::saveToJson();
}

// Leaves out the player's records under any name but the current one, so that earlier nicknames
// are not written again.
std::vector<CapoSave> CapoManager::getSavedCapoList() {
    std::vector<CapoSave> records = savedCapos;
    std::erase_if(records, [](const CapoSave& record) {
        return record.rarity == Rarity::Player && record.name != savedPlayerCapo.name;
    });
    return records;
}

void CapoManager::SetPlayerCapoSave(PlayerCapoSave record) {
    // Raises the level in the record itself, because SetOwnedCapoList later reads savedPlayerCapo
    // again.
    record.level = std::max(record.level, 1);
    savedPlayerCapo = std::move(record);

    Capo& player = *CapoCatalogue::playerCapo();
    // The name has to be in place before SetOwnedCapoList runs, as its search for duplicates
    // compares names. Stats are not refreshed here; that happens when the owned list is applied.
    player.fullName = savedPlayerCapo.name;
    player.capoClass = savedPlayerCapo.capoClass;
    applyProgress(player, savedPlayerCapo);
    CapoCatalogue::setPlayerAbilities(savedPlayerCapo.activeAbilityIndex, savedPlayerCapo.passiveAbilityIndex);
    CapoCatalogue::setPlayerPicture(PlayerProfileController::display().pictureIndex);
}

// Rebuilds the live collection from the records. SetPlayerCapoSave must have run before, since the
// player's progress is taken from savedPlayerCapo and not from the entry in this list.
void CapoManager::SetOwnedCapoList(std::vector<CapoSave> records) {
    savedCapos = std::move(records);
    ownedCapoList.clear();
    for (const CapoSave& record : savedCapos) {
        const bool isPlayer = record.rarity == Rarity::Player;
        // The player is recognised by rarity, because the catalogue's find() never returns the
        // player's capo.
        const CapoPtr capo = isPlayer ? CapoCatalogue::playerCapo() : CapoCatalogue::find(record.name);
        // A capo that a newer game added is not ours to own, but its record stays and is written again, so that he
        // is there when that game starts once more.
        if (!capo) continue;
        if (CheckIfCapoAlreadyOwned(*capo)) {
            // A record of an earlier nickname stands beside the player's own and adds nothing.
            if (isPlayer) continue;
            // Every game writes each capo of its tables once: a second record was not the game's.
            throw engine::JsonError(fmt::format("/savedCapos: {} is listed twice", record.name));
        }

        const CapoSave& progress = isPlayer ? savedPlayerCapo : record;
        applyProgress(*capo, progress);
        capo->gearCards = GearManager::getGearCardsByName(progress.gearCards);
        // Comes after progress and gear, so that the stats are worked out from the loaded values.
        capo->refreshStats();
        ownedCapoList.push_back(capo);
    }
    // Counts records, not live capos: five records of which the catalogue lacks one give 5, with
    // four capos owned.
    totalAmountOfOwnedCapos = static_cast<int>(savedCapos.size());
    ownedCapoListLoaded = true;
}

const CapoPtr& CapoManager::getPlayerCapo() {
    checkIfPlayerNickNameChanged();
    return CapoCatalogue::playerCapo();
}

// Falls back to Fighter while the player's capo is not in the collection.
Capo::CapoClass CapoManager::getPlayerClass() {
    const CapoPtr player = findOwned(*CapoCatalogue::playerCapo());
    return player ? player->capoClass : Capo::CapoClass::Fighter;
}

bool CapoManager::playerCapoGotLeveled() {
    const Capo& capo = *getPlayerCapo();
    // At level 2, for instance, the answer is true only if the bullets do not cover the cost.
    return capo.level > 2 || !BulletManager::HasEnoughBulletsToRemove(capo.GetCapoUpgradeCost(1));
}

void CapoManager::addPlayerCapoToList() {
    // Removing the old entry first keeps the player from being listed twice. The call below then
    // resets the capo to level 1 without stars or spare cards.
    std::erase(ownedCapoList, getPlayerCapo());
    AddNewCapoToOwnedList(getPlayerCapo());
}

void CapoManager::setPlayerCapoClass(Capo::CapoClass selectedClass) {
    int index = static_cast<int>(selectedClass);
    // Classes after Buffer have no entry in the ability arrays, so index 0 is used rather than one
    // that would throw.
    if (selectedClass > Capo::CapoClass::Buffer) {
        engine::log::error(fmt::format("Didnt found capo class for class = {}", engine::enumName(selectedClass)));
        index = 0;
    }
    // The class number serves as both ability indices: 1 picks DamageReflection and Health. The
    // base record is taken from the live capo, so its level, stars and cards outlast a change of
    // class.
    SetPlayerCapoSave({recordOf(*getPlayerCapo()), index, index, selectedClass});
    updatedSavedCapoList();
}

void CapoManager::setPlayerCapoName(const std::string& newName) {
    renamePlayerCapo(newName);
    updatedSavedCapoList();
}

void CapoManager::setProfileSprites(int profileIndex) {
    CapoCatalogue::setPlayerPicture(profileIndex);
}

void CapoManager::checkIfPlayerNickNameChanged() {
    const std::string& nickName = PlayerProfileController::getNickName();
    // An empty nickname leaves the current name alone. A rename made here stays in memory until
    // something else writes the save.
    if (!nickName.empty()) renamePlayerCapo(nickName);
}

// Moves the player's capo to a new name wherever the name serves as a key: the live capo, its keys
// and its records.
void CapoManager::renamePlayerCapo(const std::string& newName) {
    // Done even when the saved name already matches, since the live capo may not carry it yet.
    CapoCatalogue::playerCapo()->fullName = newName;
    if (savedPlayerCapo.name == newName) return;

    // The exchange stores the new name and yields the old one, which renameCapo needs.
    CapoKeyManager::renameCapo(std::exchange(savedPlayerCapo.name, newName), newName);
    for (CapoSave& record : savedCapos) {
        // Without this, updatedSavedCapoList would find no record under the new name and append a
        // second one.
        if (record.rarity == Rarity::Player) record.name = newName;
    }
}

// Adds up the saved formation's firepower and health, then multiplies each by the squad's
// passives. With health of 100 and 300 and one health passive of 10 percent, capoHP becomes 400 *
// 1.1 = 440.
void CapoManager::UpdateSavedCapoHPAndFirePower() {
    const std::vector<std::string>& formation = FightLevelManager::savedFormation;

    CapoList squad;
    for (const CapoPtr& capo : ownedCapoList) {
        // A capo joins once for each time the formation names its asset, so one that is not in it
        // is inserted zero times.
        squad.insert(squad.end(), static_cast<std::size_t>(std::ranges::count(formation, capo->assetName)), capo);
    }
    double firepower = 0;
    double health = 0;
    for (const CapoPtr& capo : squad) {
        firepower += capo->firepowerWithGear();
        health += capo->healthWithGear();
    }
    capoFirePower = firepower * GetPassiveEffects(squad, false);
    capoHP = health * GetPassiveEffects(squad, true);
}

// Bonuses are added, not multiplied: passives of 10 and 5 percent give 1 + 0.10 + 0.05 = 1.15.
// Without a matching passive the factor is 1, so the caller can multiply regardless.
double CapoManager::GetPassiveEffects(const CapoList& capos, bool isHealth) {
    using enum PassiveAbility::PassiveAbilityType;
    double factor = 1;
    for (const CapoPtr& capo : capos) {
        const std::optional<PassiveAbility>& passive = capo->passiveAbility;
        if (passive && passive->passiveAbilityType == (isHealth ? Health : Firepower)) {
            factor += passive->powerAt(capo->level) / 100;
        }
    }
    return factor;
}

void CapoManager::addAllCapos() {
    // GetNotOwnedCapos returns a list of its own, so appending does not disturb the copying. The
    // capos keep the progress they have, as this path skips the reset of AddNewCapoToOwnedList.
    std::ranges::copy(GetNotOwnedCapos(), std::back_inserter(ownedCapoList));
    updatedSavedCapoList();
}

void CapoManager::MaxAllCaposToMax() {
    for (const CapoPtr& capo : ownedCapoList) {
        // Stars come first because the highest level is looked up by star level.
        capo->starLevel = capo->getCapoMaxStarLevel();
        capo->level = capo->GetCapoMaxLevel(capo->starLevel);
        capo->refreshStats();
    }
    SetHighCapoAmountForOwnedCapos();
}

void CapoManager::SetHighCapoAmountForOwnedCapos() {
    for (const CapoPtr& capo : ownedCapoList) {
        capo->amount = developerCardAmount;
    }
    updatedSavedCapoList();
}

// Changes only the collection in memory and writes no save.
void CapoManager::SetUpTestEnvironment(const CapoList& testCapos) {
    CapoCatalogue::playerCapo()->fullName = platform::preferences().getString("NickName");
    ownedCapoList = CapoCatalogue::all();
    std::ranges::copy(testCapos, std::back_inserter(ownedCapoList));
}

} // namespace game
