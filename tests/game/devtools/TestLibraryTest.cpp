#include "game/devtools/testfight/TestLibrary.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TestLibraryLoading : public support::GameTest {
protected:
    engine::Routine load(engine::Ref<TestLibraryLoader> loader) { loaded.push_back(co_await loader->GetTestLibrary()); }

    std::vector<TestLibrary*> loaded;
};

TEST_F(TestLibraryLoading, LoadsTheLibraryOnceAndFindsAbilitiesByType) {
    loadXml(R"(<Object name="Tools"><TestLibraryLoader/></Object>)");
    auto& loader = engine::getComponent<TestLibraryLoader>("Tools");
    loader.run(load(loader));
    loader.run(load(loader));
    frames(2);

    ASSERT_EQ(loaded.size(), 2U);
    ASSERT_NE(loaded[0], nullptr);
    EXPECT_EQ(loaded[0], loaded[1]) << "the second call hands out the library already loaded";

    const TestLibrary& library = *loaded[0];
    const auto* molotov = library.GetActiveAbilityFromType(AbilityType::Molotov);
    ASSERT_NE(molotov, nullptr);
    EXPECT_EQ(molotov->type, AbilityType::Molotov);
    EXPECT_FALSE(molotov->debuffAbilityAssets.empty());
    EXPECT_EQ(library.GetActiveAbilityFromType(AbilityType::Revive), nullptr);
}

} // namespace
} // namespace game
