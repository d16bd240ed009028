/*
 * Checks how the loader fetches the test library, reads its effects in advance and refuses a
 * library that lists a type twice. The fixture builds a loader for a given address and requests
 * the library twice from coroutines, whose results gather in a list the tests inspect.
 */
#include "game/devtools/testfight/TestLibrary.h"
#include "engine/scenefile/Blueprints.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TestLibraryLoading : public support::GameTest {
protected:
    // The loader is taken by value, so the reference lives in the coroutine's own frame while it
    // waits.
    engine::Routine load(engine::Ref<TestLibraryLoader> loader) { loaded.push_back(co_await loader->GetTestLibrary()); }

    TestLibraryLoader& loadTwice(std::string_view address) {
        loadXml(fmt::format(R"(<Object name="Tools"><TestLibraryLoader libraryAddress="{}"/></Object>)", address));
        auto& loader = engine::getComponent<TestLibraryLoader>("Tools");
        // Both requests start before any frame is run, and the frames after them let both finish.
        loader.run(load(loader));
        loader.run(load(loader));
        frames(2);
        return loader;
    }

    // One entry for each finished request, null where the library was refused. The pointers own
    // nothing.
    std::vector<TestLibrary*> loaded;
};

TEST_F(TestLibraryLoading, LoadsTheLibraryOnceAndFindsAbilitiesByType) {
    loadTwice("devtools/TestLibrary");
    ASSERT_EQ(loaded.size(), 2U);
    ASSERT_NE(loaded[0], nullptr);
    EXPECT_EQ(loaded[0], loaded[1]) << "the second call hands out the library already loaded";

    const TestLibrary& library = *loaded[0];
    const auto* molotov = library.GetActiveAbilityFromType(AbilityType::Molotov);
    ASSERT_NE(molotov, nullptr);
    EXPECT_EQ(molotov->type, AbilityType::Molotov);
    EXPECT_FALSE(molotov->debuffAbilityAssets.empty());
    // A type without a record gives null, so callers have to check the result.
    EXPECT_EQ(library.GetActiveAbilityFromType(AbilityType::Revive), nullptr);
}

TEST_F(TestLibraryLoading, ReadsTheEffectsOfEveryRecordAheadOfTheFight) {
    const TestLibraryLoader& loader = loadTwice("devtools/TestLibrary");
    ASSERT_NE(loaded[0], nullptr);

    auto& blueprints = engine::service<engine::Blueprints>();
    int effects = 0;
    for (const TestLibrary::AbilityRecord& record : loaded[0]->activeAbilities) {
        // Pairs each of a record's two asset lists with the loader's table that must hold its
        // templates.
        for (const auto& [assets, table] : {std::pair{&record.abilityAssets, &loader.buffEffects()},
                                            std::pair{&record.debuffAbilityAssets, &loader.debuffEffects()}}) {
            // The table need not have an entry for a type with no assets, and at() would throw on
            // it.
            if (assets->empty()) continue;
            const auto& read = table->at(record.type);
            ASSERT_EQ(read.size(), assets->size());
            for (std::size_t index = 0; index < read.size(); ++index) {
                EXPECT_EQ(read[index], blueprints.objectTemplate((*assets)[index]))
                    << "the fight copies the very template read in advance: " << (*assets)[index];
                ++effects;
            }
        }
    }
    // Keeps the loops from passing without having compared anything.
    EXPECT_EQ(effects, 6);
}

TEST_F(TestLibraryLoading, ALibraryWithATypeTwiceIsNotHandedOut) {
    loadTwice("devtools/DoubledTestLibrary");
    ASSERT_EQ(loaded.size(), 2U);
    // The second request is refused as well, so a failed load is not remembered as a library to
    // hand out.
    EXPECT_EQ(loaded[0], nullptr);
    EXPECT_EQ(loaded[1], nullptr);
    EXPECT_TRUE(engine::getObject("Tools").children().empty()) << "the refused library goes again";
}

} // namespace
} // namespace game
