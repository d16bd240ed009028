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
    const auto found = std::ranges::find(activeAbilities, activeAbilityType, &AbilityRecord::type);
    if (found != activeAbilities.end()) return &*found;
    VexLogger::Error("Didn't found active ability of type " + engine::enumName(activeAbilityType));
    return nullptr;
}

void TestLibraryLoader::describe(engine::Binding<TestLibraryLoader>& bind) {
    ENGINE_BIND(libraryAddress);
}

engine::Task<TestLibrary*> TestLibraryLoader::GetTestLibrary() {
    // Kept below the loader, so that it is loaded once and goes with the loader's scene.
    if (!_testLibrary) _testLibrary = engine::instantiate(libraryAddress, object()).get<TestLibrary>();
    co_return _testLibrary.get();
}

} // namespace game
