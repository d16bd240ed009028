/*
 * Builds the gear catalogue from arithmetic on the card ids and adds the legendary abilities from
 * a table. The list is made on the first call of GetAllGearCards and kept in engine state, and the
 * other lookups go through that method, so no separate set-up call is needed. Callers who want a
 * card to change get a copy, while the catalogue itself is handed out as const.
 */
#include "game/gear/collection/GearData.h"

#include "engine/Engine.h"
#include "engine/base/State.h"
#include "engine/scenefile/Assets.h"
#include "game/fight/gear/GearAbility.h"
#include "game/foundation/util/VexLogger.h"

namespace game {
namespace {

// Four rarities of 15 cards each. The ids run from 0 to 59, and baseCard has letters for no more
// than these.
constexpr int cardCount = 60;

// The fixed half of an ability; the numbers that go with it come from the table.
struct AbilityKind {
    std::string_view cardName;
    GearAbility::GearAbilityType type;
    GearAbility::GearTriggerType trigger;
    GearAbility::GearEffect effect;
};

using enum GearAbility::GearAbilityType;
using enum GearAbility::GearTriggerType;
using enum GearAbility::GearEffect;

/// In the order of the rows that hold their values.
constexpr AbilityKind abilityKinds[] = {
    {"cardWL1", InstantBonusDamage, Start, Damage},
    {"cardWL2", DamageOnDeath, Death, Damage},
    {"cardWL3", InstantBonusFirepower, Start, Buff},
    {"cardWL4", BonusFirepowerPerRound, PerRound, Buff},
    {"cardWL5", BonusFirepowerAtHp, HpReached, Buff},
    {"cardAL1", DoubleAbilityDamage, Start, Buff},
    {"cardAL2", IncreasedAbilityPoints, Start, Buff},
    {"cardAL3", NoAbilityCost, Start, Buff},
    {"cardAL4", AbilityPointsAtDeath, Death, Buff},
    {"cardAL5", IncreasedAbilityDamage, Start, Buff},
    {"cardSL1", ShieldAllCapos, Start, Shield},
    {"cardSL2", ShieldAtHp, HpReached, Shield},
    {"cardSL3", ShieldOnDeath, Death, Shield},
    {"cardSL4", HealCapos, HpReached, Buff},
    {"cardSL5", LastStand, Start, Buff},
};

// Splits the id into rarity, type and number. Id 52 gives rarity 52 / 15 = 3, type 52 % 15 / 5 = 1
// and number 52 % 5 + 1 = 3, hence the name cardSL3. Both enums are cast from these positions, so
// their values must keep the order of the letters.
GearCard baseCard(int id) {
    constexpr std::string_view typeLetters = "WSA";
    constexpr std::string_view rarityLetters = "CREL";
    const auto rarity = static_cast<std::size_t>(id / GearData::cardsPerRarity);
    const auto type = static_cast<std::size_t>(id % GearData::cardsPerRarity / GearData::cardsPerType);
    const int number = id % GearData::cardsPerType + 1;
    return {.id = id,
            .cardName = fmt::format("card{}{}{}", typeLetters.at(type), rarityLetters.at(rarity), number),
            .gearCardRarity = static_cast<GearCard::Rarity>(rarity),
            .gearCardType = static_cast<GearCard::GearCardType>(type)};
}

/// Gives each legendary card its ability, with the values of its row.
void SetGearValuesFromCsv(std::vector<GearCard>& cards) {
    const engine::CsvTable table = engine::readTable("gear/GearAbilityExport.csv");
    std::size_t index = 0;
    for (const AbilityKind& kind : abilityKinds) {
        // Rows are matched by position alone, so the table and abilityKinds must be reordered
        // together. This order puts AL before SL, unlike the ids, where the S cards come first.
        const engine::CsvRow& row = table.row(index++);
        const GearAbility ability{.gearAbilityType = kind.type,
                                  .factor = row.number(2),
                                  .amountEffected = row.integer(3),
                                  .trigger = kind.trigger,
                                  .triggerValue = row.number(1),
                                  .gearEffect = kind.effect};
        // The result of the search is used directly, so each name in abilityKinds must be one that
        // baseCard builds.
        std::ranges::find(cards, kind.cardName, &GearCard::cardName)->gearAbility =
            std::make_shared<GearAbility>(ability);
    }
}

auto& allBaseGearCards = engine::state<std::vector<GearCard>>();

void initializeBaseCards() {
    for (int id = 0; id < cardCount; ++id)
        allBaseGearCards.push_back(baseCard(id));
    // Abilities are attached by card name, which is why the list has to be complete first.
    SetGearValuesFromCsv(allBaseGearCards);
}

// Serves both lookups: `field` picks the member that is compared with `value`. The copy has its
// own level and amount, but its ability pointer still leads to the catalogue's object, so a change
// to the ability would show in every copy.
GearCardPtr copyOfCardWith(const auto& value, auto field) {
    const auto& cards = GearData::GetAllGearCards();
    const auto found = std::ranges::find(cards, value, field);
    if (found != cards.end()) return std::make_shared<GearCard>(*found);

    VexLogger::Error(fmt::format("didnt found gear base card with name = {}", value));
    return nullptr;
}

} // namespace

const std::vector<GearCard>& GearData::GetAllGearCards() {
    // An empty list stands for one that is not built yet.
    if (allBaseGearCards.empty()) initializeBaseCards();
    return allBaseGearCards;
}

std::vector<std::shared_ptr<GearAbility>> GearData::GetGearPassiveEffects() {
    std::vector<std::shared_ptr<GearAbility>> abilities;
    for (const AbilityKind& kind : abilityKinds) {
        abilities.push_back(std::ranges::find(GetAllGearCards(), kind.cardName, &GearCard::cardName)->gearAbility);
    }
    return abilities;
}

GearCardPtr GearData::getBaseGearCardById(int id) {
    return copyOfCardWith(id, &GearCard::id);
}

GearCardPtr GearData::getBaseGearCardByName(std::string_view cardName) {
    return copyOfCardWith(cardName, &GearCard::cardName);
}

} // namespace game
