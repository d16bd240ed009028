/*
 * Builds the list of capos from the roster table on the first call of all(), puts the player's own
 * capo at its end and hands out shared pointers to the same objects from then on. The lookups and
 * the player's setters reach the list through all(), so whichever is called first triggers the
 * loading. Because the pointers are shared, progress written to a capo through one list shows in
 * the others that hold it.
 */
#include "game/capos/collection/CapoCatalogue.h"

#include "engine/base/CsvTable.h"
#include "engine/base/EnumNames.h"
#include "engine/base/State.h"
#include "engine/scenefile/Assets.h"
#include "game/social/profile/Portraits.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game::CapoCatalogue {

namespace {

using Active = ActiveAbility::ActiveAbilityType;
using Passive = PassiveAbility::PassiveAbilityType;

// The order is that of the table's columns, since each value is used as a column number.
enum Column : std::size_t { AssetName, FullName, Rarity, Class, Gun, ActiveSkill, PassiveSkill };

constexpr std::array playerActives = {Active::DamageGrenade, Active::DamageReflection, Active::FlashGrenade};
constexpr std::array playerPassives = {Passive::Firepower, Passive::Health, Passive::AbilityPoints};

CapoList& capos = engine::state<CapoList>();

template <class Enum>
Enum member(const engine::CsvRow& row, Column column) {
    // The dereference below relies on row.fail() not returning when the name is unknown.
    const std::optional<Enum> value = engine::parseEnum<Enum>(row.text(column));
    if (!value) row.fail("unknown name " + row.text(column));
    return *value;
}

CapoPtr readCapo(const engine::CsvRow& row) {
    auto capo = std::make_shared<Capo>();
    capo->assetName = row.text(AssetName);
    capo->look = capo->assetName;
    capo->fullName = row.text(FullName);
    capo->capoRarityType = member<Capo::CapoRarityType>(row, Rarity);
    capo->capoClass = member<Capo::CapoClass>(row, Class);
    capo->weapon.weaponType = member<Weapon::WeaponType>(row, Gun);
    if (!row.text(ActiveSkill).empty()) capo->activeAbilityObject = {member<Active>(row, ActiveSkill)};
    if (!row.text(PassiveSkill).empty()) capo->passiveAbility = {member<Passive>(row, PassiveSkill)};
    return capo;
}

void load() {
    for (const engine::CsvRow& row : engine::readTable("capos/Capos.csv")) {
        capos.push_back(readCapo(row));
    }
    const CapoPtr& player = capos.emplace_back(std::make_shared<Capo>());
    player->assetName = "PlayerCapo";
    player->capoRarityType = Capo::CapoRarityType::Player;
    // The player must already be in the list here: both setters go through all(), which would
    // start loading again if the list were still empty.
    setPlayerAbilities(0, 0);
    setPlayerPicture(0);

    for (const CapoPtr& capo : capos) {
        capo->isCapoFriendly = true;
        capo->refreshStats();
    }
}

} // namespace

const CapoList& all() {
    if (capos.empty()) load();
    return capos;
}

const CapoPtr& playerCapo() {
    return all().back();
}

CapoPtr find(std::string_view fullName) {
    const auto found = std::ranges::find(all(), fullName, &Capo::fullName);
    // The player's capo shares the list, so a match on the nickname has to be turned into null.
    return found == all().end() || (*found)->isPlayer() ? nullptr : *found;
}

CapoList ofRarity(Capo::CapoRarityType rarity) {
    CapoList matches = all();
    std::erase_if(matches, [&](const CapoPtr& capo) { return capo->cardRarity() != rarity; });
    return matches;
}

void setPlayerAbilities(int activeIndex, int passiveIndex) {
    Capo& player = *playerCapo();
    // A negative index becomes a huge unsigned number, so at() throws std::out_of_range for -1
    // just as it does for 3.
    player.activeAbilityObject = {playerActives.at(static_cast<std::size_t>(activeIndex)),
                                  player.GetSkillAbilityLevel()};
    player.passiveAbility = {playerPassives.at(static_cast<std::size_t>(passiveIndex))};
}

bool isPlayerAbilityChoice(int activeIndex, int passiveIndex) {
    // The sign is tested first and cmp_less compares int with size_t by value; with three entries
    // in each array, 0 to 2 pass.
    return activeIndex >= 0 && std::cmp_less(activeIndex, playerActives.size()) && passiveIndex >= 0 &&
           std::cmp_less(passiveIndex, playerPassives.size());
}

void setPlayerPicture(int pictureIndex) {
    playerCapo()->look = Portraits::castName(pictureIndex);
}

} // namespace game::CapoCatalogue
