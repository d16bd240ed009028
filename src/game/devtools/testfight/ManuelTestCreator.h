#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/capos/collection/Capo.h"

#include <optional>

namespace game {

class FightManager;
class TestLibraryLoader;

/// What a row of the test panel asks for: a capo by name and its values.
struct TestFighter {
    std::string name;
    int level = 0;
    /// Of a friend; an enemy capo takes its level.
    int starLevel = 0;
    double health = 0;
    double firepower = 0;
    double dodgeChance = 0;
    double critChance = 0;
    double armor = 0;
    double shield = 0;
    double abilityPointGeneration = 0;
    /// A base gear card's name, or "None".
    std::string gear = "None";
};

/// The rows of the test fight's panel: five friends and five enemies, each a capo, its level and its values.
class TestPanelController : public engine::Component {
public:
    static void describe(engine::Binding<TestPanelController>& bind);

    /// The filled rows of a side, in row order; nothing if a row cannot be read, which is logged.
    std::optional<std::vector<TestFighter>> getCapos(bool isFriendly) const;

private:
    void onCreate() override;

    engine::Ref<engine::Object> friendRows;
    engine::Ref<engine::Object> enemyRows;
};

/// Sets up the fight that the test panel describes, with copies of the capos, and starts it as a fight of mode Test.
class ManuelTestCreator : public engine::Component {
public:
    static void describe(engine::Binding<ManuelTestCreator>& bind);

    void onOpenManuelTestButtonClicked();
    void onTestButtonClicked();
    /// "Player", a capo of the library, or one of the enemies "Normal", "Boss", "Boss1" and "Boss2".
    std::optional<Capo> getCapoByName(const std::string& name) const;
    static bool isBoss(const std::string& name);

private:
    void onCreate() override;
    engine::Routine readTestLibrary(engine::Ref<TestLibraryLoader> loader);
    /// Writes the row into the record, and says whether the tables know its level and stars.
    static bool setCapoValues(const TestFighter& fighter, Capo& capo, int starLevel);
    bool instantiateAllCapos(const std::vector<TestFighter>& fighters, bool isFriendly);

    engine::Ref<engine::Object> testInterfacePanel;
    engine::Ref<engine::Object> fightMenuPanel;
    /// What every test boss brings into the fight.
    ActiveAbilityObject bossCapoActiveAbility;
    /// The fighters' records, which must live as long as the fight.
    std::vector<CapoPtr> testCapos;
};

} // namespace game
