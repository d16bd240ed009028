#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/fight/display/FightSystemLibrary.h"

namespace game {

/// Ability records kept for trying abilities out in test fights: see templates/devtools/TestLibrary.xml.
class TestLibrary : public engine::Component {
public:
    using AbilityRecord = FightSystemLibrary::AbilityLook;

    static void describe(engine::Binding<TestLibrary>& bind);

    /// The first record of that type; nothing, which is logged, if the library has none.
    const AbilityRecord* GetActiveAbilityFromType(AbilityType activeAbilityType) const;

    std::vector<AbilityRecord> activeAbilities;
};

/// Loads the test library once and hands it out.
class TestLibraryLoader : public engine::Component {
public:
    static void describe(engine::Binding<TestLibraryLoader>& bind);

    engine::Task<TestLibrary*> GetTestLibrary();

private:
    std::string libraryAddress = "devtools/TestLibrary";
    engine::Ref<TestLibrary> _testLibrary;
};

} // namespace game
