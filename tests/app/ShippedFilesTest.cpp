#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/scenefile/Blueprints.h"
#include "engine/scenefile/SceneBuilder.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

/// Builds files below an inactive object: every field, method, sprite, sound and text is resolved, and no hook runs.
class ShippedFiles : public support::GameTest {
protected:
    static void forEachFileIn(const std::string& folder, const std::function<void(const std::string&)>& check) {
        const AssetList files = listAssets(folder, ".xml");
        ASSERT_FALSE(files.empty());
        for (const auto& [address, file] : files) {
            const bool isFixture = file.string().starts_with((programFolder() / "tests").string());
            if (!isFixture) guarded(address, [&] { check(address); });
            EXPECT_EQ(takeFaults(), "") << "in " << address;
        }
    }

    static void build(const Blueprints::Blueprint& blueprint) {
        Object& bench = createObject("Bench");
        bench.setActive(false);
        for (const Ref<Animator>& animator :
             SceneBuilder::copy(blueprint, bench).findAllInChildren<Animator>(Inactive::Include)) {
            animator->checkTracks();
        }
        bench.destroy();
        frames();
    }
};

TEST_F(ShippedFiles, EverySceneBuilds) {
    forEachFileIn("scenes", [](const std::string& address) {
        // By its bare name, as the game loads it; two scenes of one name fail here.
        build(service<Blueprints>().scene(std::filesystem::path(address).filename().string()));
    });
}

TEST_F(ShippedFiles, EveryTemplateBuilds) {
    forEachFileIn("templates", [](const std::string& address) {
        // A fragment is checked as a part of the scenes that include it.
        auto& blueprints = service<Blueprints>();
        if (blueprints.templateSource(address).tag != "Fragment") build(blueprints.objectTemplate(address));
    });
}

TEST_F(ShippedFiles, EveryAnimationReads) {
    forEachFileIn("animations", [](const std::string& address) { service<AnimationLibrary>().check(address); });
}

} // namespace
