/*
 * Looks up ability records by type and, through the loader, prepares their effect templates before
 * a fight needs them. GetTestLibrary creates the library object, fills one table from the buff
 * addresses and one from the debuff addresses, and remembers the library only when both succeed.
 * Later calls then return it at once.
 */
#include "game/devtools/testfight/TestLibrary.h"

#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(TestLibrary);
ENGINE_COMPONENT(TestLibraryLoader);

void TestLibrary::describe(engine::Binding<TestLibrary>& bind) {
    bind.field("ability", &TestLibrary::activeAbilities);
}

const TestLibrary::AbilityRecord* TestLibrary::GetActiveAbilityFromType(AbilityType activeAbilityType) const {
    // The result points into activeAbilities, so it holds only while that list is unchanged and
    // the library exists.
    const auto found = std::ranges::find(activeAbilities, activeAbilityType, &AbilityRecord::type);
    if (found != activeAbilities.end()) return &*found;
    VexLogger::Error("Didn't found active ability of type " + engine::enumName(activeAbilityType));
    return nullptr;
}

void TestLibraryLoader::describe(engine::Binding<TestLibraryLoader>& bind) {
    ENGINE_BIND(libraryAddress);
}

engine::Task<TestLibrary*> TestLibraryLoader::GetTestLibrary() {
    if (_testLibrary) co_return _testLibrary.get();

    // Kept below the loader, so that it is loaded once and goes with the loader's scene.
    TestLibrary& library = engine::instantiate(libraryAddress, object()).get<TestLibrary>();
    // The library is remembered only after this check, so a rejected one is destroyed and not
    // handed out.
    if (!PreloadAllFxComponents(library) || !PreloadAllFxComponentsDebuff(library)) {
        library.object().destroy();
        co_return nullptr;
    }
    _testLibrary = library;
    co_return _testLibrary.get();
}

bool TestLibraryLoader::PreloadAllFxComponents(const TestLibrary& library) {
    return preload(library, &TestLibrary::AbilityRecord::abilityAssets, _buffEffects);
}

bool TestLibraryLoader::PreloadAllFxComponentsDebuff(const TestLibrary& library) {
    return preload(library, &TestLibrary::AbilityRecord::debuffAbilityAssets, _debuffEffects);
}

bool TestLibraryLoader::preload(const TestLibrary& library, Assets assets, Effects& table) {
    for (const TestLibrary::AbilityRecord& record : library.activeAbilities) {
        // Records without addresses of this kind make no entry. Two records of one type therefore
        // pass if one has only buff effects and the other only debuff effects.
        if ((record.*assets).empty()) continue;
        std::vector<engine::Blueprints::Blueprint> read;
        for (const std::string& address : record.*assets) {
            // A missing template is logged and left out, but does not fail the load; only a
            // repeated type does.
            if (engine::templateExists(address))
                read.push_back(engine::service<engine::Blueprints>().objectTemplate(address));
            else
                VexLogger::Error("The test library names an effect that does not exist: " + address);
        }
        if (!table.emplace(record.type, std::move(read)).second) {
            VexLogger::Error("The test library holds the effects of " + engine::enumName(record.type) + " twice");
            return false;
        }
    }
    return true;
}

} // namespace game
