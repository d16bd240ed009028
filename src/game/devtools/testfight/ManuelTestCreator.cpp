/*
 * Turns the rows of the test panel into a fight. The panel controller fills the dropdowns and
 * reads each side into TestFighter values; the creator looks up a copy of each named capo, writes
 * the values into it, keeps it in testCapos and places a fighter made from it on the field. Both
 * sides must be read and placed before the fight mode is set and the fight is started. A row that
 * cannot be read stops the test before the scene is touched, and a fighter that cannot be built
 * clears the scene again.
 */
#include "game/devtools/testfight/ManuelTestCreator.h"
#include "game/devtools/testfight/TestLibrary.h"

#include "engine/base/Strings.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/CapoField.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/BossDisplayController.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/fighters/BossFighter.h"
#include "game/fight/fighters/CapoFighter.h"
#include "game/fight/lineups/EnemyCapo.h"
#include "game/fight/lineups/EnemyCatalogue.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/foundation/Foundation.h"
#include "game/gear/collection/GearData.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

namespace {

constexpr std::array bossNames{"Boss", "Boss1", "Boss2"};
constexpr std::string_view none = "None";

// A row without this field counts as 0, whereas a field whose text is no number gives nothing,
// which makes the row unreadable.
std::optional<double> numberIn(const engine::Object& row, std::string_view field) {
    const auto input = row.find(field);
    if (!input) return 0.0;
    return engine::parseDouble(engine::trim(input->get<engine::InputField>().text()));
}

std::optional<TestFighter> readRow(const engine::Object& row, bool isFriendly) {
    TestFighter fighter{.name = row.get<engine::Dropdown>("Capo").selectedText()};
    if (isFriendly) fighter.gear = row.get<engine::Dropdown>("Gear").selectedText();
    // Pairs each input's name with the place its number goes. Level and Star have no target
    // because they are whole numbers: the loop casts them, so 2.9 becomes 2.
    const std::array<std::pair<std::string_view, double*>, 9> fields{{
        {"Level", nullptr},
        {"Star", nullptr},
        {"Health", &fighter.health},
        {"Firepower", &fighter.firepower},
        {"Dodge", &fighter.dodgeChance},
        {"Crit", &fighter.critChance},
        {"Armor", &fighter.armor},
        {"Shield", &fighter.shield},
        {"AbilityPoints", &fighter.abilityPointGeneration},
    }};
    for (const auto& [name, target] : fields) {
        const auto value = numberIn(row, name);
        if (!value) {
            VexLogger::Error(fmt::format("The test fight's row {} has no number in {}", row.name(), name));
            return std::nullopt;
        }
        if (target) *target = *value;
        if (name == "Level") fighter.level = static_cast<int>(*value);
        if (name == "Star") fighter.starLevel = static_cast<int>(*value);
    }
    return fighter;
}

} // namespace

ENGINE_COMPONENT(TestPanelController);
ENGINE_COMPONENT(ManuelTestCreator);

void TestPanelController::describe(engine::Binding<TestPanelController>& bind) {
    ENGINE_BIND(friendRows, enemyRows);
}

void TestPanelController::onCreate() {
    // "None" must stay the first option of both capo lists, since getCapos takes option 0 for an
    // unused row.
    std::vector<std::string> capoOptions{std::string(none), "Player"};
    for (const CapoPtr& capo : CapoManager::GetAllCapoList()) {
        // The player's own capo is left out here because it is already offered as "Player", the
        // name getCapoByName looks for.
        if (!capo->isPlayer()) capoOptions.push_back(capo->fullName);
    }
    std::vector<std::string> enemyOptions = capoOptions;
    for (const char* name : {"Boss", "Normal", "Boss1", "Boss2"})
        enemyOptions.emplace_back(name);
    std::vector<std::string> gearOptions{std::string(none)};
    for (const GearCard& card : GearData::GetAllGearCards())
        gearOptions.push_back(card.cardName);

    for (const bool isFriendly : {true, false}) {
        for (const engine::Ref<engine::Object>& row : (isFriendly ? friendRows : enemyRows)->children()) {
            row->get<engine::Dropdown>("Capo").setOptions(isFriendly ? capoOptions : enemyOptions);
            if (isFriendly) row->get<engine::Dropdown>("Gear").setOptions(gearOptions);
            for (const engine::Ref<engine::Object>& part : row->children()) {
                // Every input starts as a number, so a tester need only fill in the fields that
                // matter and the row can still be read.
                if (const auto input = part->find<engine::InputField>()) input->setText("0");
            }
        }
    }
}

std::optional<std::vector<TestFighter>> TestPanelController::getCapos(bool isFriendly) const {
    std::vector<TestFighter> fighters;
    for (const engine::Ref<engine::Object>& row : (isFriendly ? friendRows : enemyRows)->children()) {
        // Unused rows are passed over before their inputs are parsed, so stray text in them does
        // not spoil the side. A side with no used rows gives an empty list, which is not a
        // failure.
        if (row->get<engine::Dropdown>("Capo").value() == 0) continue;
        const auto fighter = readRow(*row, isFriendly);
        if (!fighter) return std::nullopt;
        if (fighter->name != none) fighters.push_back(*fighter);
    }
    return fighters;
}

void ManuelTestCreator::describe(engine::Binding<ManuelTestCreator>& bind) {
    ENGINE_BIND(testInterfacePanel, fightMenuPanel, bossCapoActiveAbility, onOpenManuelTestButtonClicked,
                onTestButtonClicked);
}

void ManuelTestCreator::onCreate() {
    // Falls back to a search by object name when the panel is not bound. It may still be missing
    // afterwards, hence the check before it is hidden.
    if (!fightMenuPanel) fightMenuPanel = engine::findObject("FightMenuPanel(Clone)");
    if (const auto loader = object().find<TestLibraryLoader>()) run(readTestLibrary(loader));
}

engine::Routine ManuelTestCreator::readTestLibrary(engine::Ref<TestLibraryLoader> loader) {
    // While the tester fills the rows, so that the first test fight does not wait for its effects.
    co_await loader->GetTestLibrary();
}

void ManuelTestCreator::onOpenManuelTestButtonClicked() {
    testInterfacePanel->setActive(true);
}

bool ManuelTestCreator::isBoss(const std::string& name) {
    return std::ranges::count(bossNames, name) > 0;
}

std::optional<Capo> ManuelTestCreator::getCapoByName(const std::string& name) const {
    // Returns a copy, as does the library lookup below, so the test values written later do not
    // reach the capos of the collection.
    if (name == "Player") return *CapoManager::getPlayerCapo();
    if (name == "Normal" || isBoss(name)) {
        Capo enemy = EnemyCatalogue::capoFor(EnemyCapo{1, 1, isBoss(name)}, 0, FightModes::Test);
        enemy.fullName = name;
        return enemy;
    }
    const CapoList& library = CapoManager::GetAllCapoList();
    const auto found = std::ranges::find(library, name, &Capo::fullName);
    if (found != library.end()) return **found;
    VexLogger::Error("Didn't found capo with name = " + name);
    return std::nullopt;
}

bool ManuelTestCreator::setCapoValues(const TestFighter& fighter, Capo& capo, int starLevel) {
    // Level 0 means that health and firepower are taken as typed. With any other level both come
    // from the tables and the typed ones are ignored; the remaining values are always the typed
    // ones.
    if (fighter.level != 0) {
        try {
            capo.maxHealth = capo.getCapoHpForSpecificLevel(fighter.level, starLevel);
            capo.firepower = capo.getCapoFightingPowerForLevel(fighter.level, starLevel);
        } catch (const std::out_of_range&) {
            VexLogger::Error(fmt::format("The capo tables have no level {} at {} stars for {}", fighter.level,
                                         starLevel, fighter.name));
            return false;
        }
    } else {
        capo.maxHealth = fighter.health;
        capo.firepower = fighter.firepower;
    }
    capo.armor = fighter.armor;
    capo.dodgeChance = fighter.dodgeChance;
    capo.critChance = fighter.critChance;
    capo.shield = fighter.shield;
    capo.abilityPointGeneration = fighter.abilityPointGeneration;
    // The copy may bring gear of its own, so it is emptied first and the fighter carries at most
    // the one card chosen in its row. A name without a base card leaves it with none.
    capo.gearCards.clear();
    if (fighter.gear != none) {
        if (const GearCardPtr card = GearData::getBaseGearCardByName(fighter.gear)) capo.gearCards.push_back(card);
    }
    VexLogger::Info(fmt::format("setCapoValues, health = {} firepower {}", capo.maxHealth, capo.firepower));
    return true;
}

bool ManuelTestCreator::instantiateAllCapos(const std::vector<TestFighter>& fighters, bool isFriendly) {
    auto& fights = scripts<FightManager>();
    // Slots follow the list of used rows, not the panel: if only the first and third rows are
    // filled, their fighters stand in slots 0 and 1.
    for (std::size_t position = 0; position < fighters.size(); ++position) {
        const TestFighter& fighter = fighters[position];
        auto record = getCapoByName(fighter.name);
        if (!record) return false;
        const int slot = static_cast<int>(position);
        // An enemy's level is its star level too, as far as the star table goes.
        const int stars = isFriendly ? fighter.starLevel : std::clamp(fighter.level, 0, record->getCapoMaxStarLevel());
        TestFighter values = fighter;
        // Bosses carry level 0: they take the values typed in.
        if (isBoss(fighter.name)) values.level = 0;
        if (!setCapoValues(values, *record, stars)) return false;
        // The slot number tells apart enemies of the same name: two "Normal" in slots 0 and 1
        // become "Normal0" and "Normal1". Bosses keep their plain name.
        if (!isFriendly && !isBoss(fighter.name)) record->fullName += std::to_string(slot);
        if (isBoss(fighter.name)) record->activeAbilityObject = bossCapoActiveAbility;
        // The record moves into testCapos before a fighter is made from it, so the fighter is
        // built on the lasting object and not on the local one. Growth of the vector moves only
        // the pointers, and the records stay where they are.
        const CapoPtr capo = testCapos.emplace_back(std::make_shared<Capo>(std::move(*record)));
        engine::Object& field = fights.getCapoFieldTransformForPosition(isFriendly, slot);
        if (isFriendly) {
            fights.addFriendToCapoField(
                FightManager::createCapoFighterInstance(*capo, FighterDisplayController::NewCapo(*capo, field)), slot);
        } else if (isBoss(fighter.name)) {
            const engine::Ref<BossDisplayController> figure = BossDisplayController::NewBoss(*capo, field);
            auto boss = FightManager::createBossFighterInstance(*capo, figure);
            figure->initializeAbilityPointsNeeded(
                ActiveAbility(bossCapoActiveAbility).getAbilityCostsForAbilityCostType());
            fights.addEnemyToCapoField(std::move(boss), slot);
        } else {
            fights.addEnemyToCapoField(
                FightManager::createCapoFighterInstance(*capo, FighterDisplayController::NewCapo(*capo, field)), slot);
        }
    }
    return true;
}

void ManuelTestCreator::onTestButtonClicked() {
    const auto& panel = testInterfacePanel->get<TestPanelController>();
    // Both sides are read before either is checked, so one click logs an unreadable row on each
    // side.
    const auto friends = panel.getCapos(true);
    const auto enemies = panel.getCapos(false);
    if (!friends || !enemies) return;

    auto& fights = scripts<FightManager>();
    // The old fighters have to leave the scene before testCapos is cleared, because they depend on
    // its records.
    fights.resetScene();
    testCapos.clear();
    if (!instantiateAllCapos(*friends, true) || !instantiateAllCapos(*enemies, false)) {
        // Some fighters may already be standing when a later one fails, so the field is cleared
        // again; the panel stays open for another try.
        fights.resetScene();
        return;
    }
    if (fightMenuPanel) fightMenuPanel->setActive(false);
    testInterfacePanel->setActive(false);
    FightManager::fightActive = false;
    FightLevelManager::SetFightModeToTest();
    fights.onStartGameButtonClicked(false);
}

} // namespace game
