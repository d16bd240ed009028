#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/scenefile/Blueprints.h"
#include "game/fight/display/FightSystemLibrary.h"

#include <map>

namespace game {

/// Ability records kept for trying abilities out in test fights: see templates/devtools/TestLibrary.xml. Their
/// assets are the addresses of effect templates.
class TestLibrary : public engine::Component {
public:
    using AbilityRecord = FightSystemLibrary::AbilityLook;

    static void describe(engine::Binding<TestLibrary>& bind);

    /// The first record of that type; nothing, which is logged, if the library has none.
    const AbilityRecord* GetActiveAbilityFromType(AbilityType activeAbilityType) const;

    std::vector<AbilityRecord> activeAbilities;
};

/// Loads the test library once, reads the effect templates of its records ahead of their first use, and hands it out.
/// The fight copies an effect from its template when the ability is used; read here, that copy no longer waits for
/// the file.
class TestLibraryLoader : public engine::Component {
public:
    using Effects = std::map<AbilityType, std::vector<engine::Blueprints::Blueprint>>;

    static void describe(engine::Binding<TestLibraryLoader>& bind);

    /// Nothing, after a logged error, if the library holds two records of one type.
    engine::Task<TestLibrary*> GetTestLibrary();

    /// What shows on those an ability helps, and on those it harms, by the ability's type.
    const Effects& buffEffects() const { return _buffEffects; }
    const Effects& debuffEffects() const { return _debuffEffects; }

private:
    using Assets = std::vector<std::string> TestLibrary::AbilityRecord::*;

    bool PreloadAllFxComponents(const TestLibrary& library);
    bool PreloadAllFxComponentsDebuff(const TestLibrary& library);
    /// False, after a logged error, if a type comes twice.
    static bool preload(const TestLibrary& library, Assets assets, Effects& table);

    std::string libraryAddress = "devtools/TestLibrary";
    engine::Ref<TestLibrary> _testLibrary;
    Effects _buffEffects;
    Effects _debuffEffects;
};

} // namespace game
