/*
 * Builds one entry for each of the squad's fighters at the start of a fight, then copies the pool
 * and the battle's state into them on each update. A tap goes to the battle's `SquadAbilities`,
 * which decides whether the ability fires. The points are not kept here: `abilityPoints` refers to
 * the pool of `SquadAbilities`, so both see the same number.
 */
#include "game/fight/skillbar/AbilityProgressBarController.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/DynamicProgressBarController.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/rules/Battle.h"
#include "game/fight/skillbar/SkillBarEntry.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"

#include <fmt/format.h>

namespace game {
namespace {

// The order matters: the player's own fighter is settled before the catalogue is asked, and being
// unique outranks the rarity. A name that the catalogue lacks falls through to the rarity's frame.
std::string frameOf(const Fighter& fighter) {
    if (fighter.capoRarityType == Capo::CapoRarityType::Player) return "kit/frameLegendary";
    const CapoPtr capo = CapoCatalogue::find(fighter.capoName);
    if (capo && capo->isUnique()) return "kit/frameUnique";
    return fmt::format("kit/frame{}", engine::enumName(fighter.capoRarityType));
}

} // namespace

ENGINE_COMPONENT(AbilityProgressBarController);

void AbilityProgressBarController::describe(engine::Binding<AbilityProgressBarController>& bind) {
    ENGINE_BIND(poolBar, poolText, contentTransform, entryPrefab, emptyPrefab);
}

// The manager must already have a battle, as it is used here without a check. A squad of three
// gets two empty places after its entries. The update by hand gives the bar its value before it
// settles.
void AbilityProgressBarController::initializeSkillbar(FightManager& manager) {
    fightManager = manager;
    object().setActive(true);

    const CapoFields& squad = manager.battle()->board.getCapoFields(true);
    for (const auto& field : squad)
        addEntry(*field);
    for (auto place = std::ssize(squad); place < CapoField::perSide; ++place)
        engine::instantiate(emptyPrefab, contentTransform);
    update();
    poolBar->settle();
}

void AbilityProgressBarController::addEntry(CapoField& field) {
    auto& entry = engine::instantiate(entryPrefab, contentTransform).get<SkillBarEntry>();
    entry.fill(field);
    entry.get<engine::Image>("Frame").setSprite(frameOf(field.fighter()));
    // `entry` refers to the component itself, not to a local copy, so the capture outlives this
    // call. It holds until `resetFight` destroys the entries.
    onTap(this, entry.get<engine::Button>("Button"), [this, &entry] { onActiveAbilityButtonClicked(entry.field()); });
    entries.emplace_back(entry);
}

// Emptying the pool here empties it for `SquadAbilities` as well. Destroying the children also
// removes the empty places, which `entries` does not list.
void AbilityProgressBarController::resetFight() {
    abilityPoints = 0;
    entries.clear();
    contentTransform->destroyChildren();
    object().setActive(false);
}

void AbilityProgressBarController::update() {
    if (!fightManager || !fightManager->battle()) return;

    constexpr double full = SquadAbilities::maxAmountOfAbilityPoints;
    poolBar->updateProgressBar(abilityPoints, full);
    // Rounded down, so 3.9 points read as 3 and nobody is shown a point he cannot spend yet. The
    // bar gets the exact value.
    poolText->setText(fmt::format("{} / {}", engine::floorToInt(abilityPoints), full));
    for (const auto& entry : entries)
        entry->refresh(fightManager->battle()->squad);
}

void AbilityProgressBarController::onActiveAbilityButtonClicked(CapoField& field) {
    Battle* battle = fightManager->battle();
    // A refused tap ends here, so only abilities that were really used are reported.
    if (!battle || !battle->squad.useAbilityIfPossible(field)) return;
    EventTrackingBase::startActiveAbilityEventRequest(fightManager->getFightId(), battle->getAmountOfRounds(),
                                                      field.fighter().activeAbility.value().activeAbilityType);
}

engine::Ref<engine::Object> AbilityProgressBarController::getFirstAbilityGameObject() const {
    for (const auto& entry : entries) {
        if (entry->field().fighter().activeAbility) return entry->object();
    }
    return nullptr;
}

// Compares addresses, so two fighters of the same name are told apart. Null if he has no entry.
engine::Ref<engine::Object> AbilityProgressBarController::getTransformOfPanelForTest(const Fighter& fighter) const {
    for (const auto& entry : entries) {
        if (&entry->field().fighter() == &fighter) return entry->object();
    }
    return nullptr;
}

} // namespace game
