#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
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
        Object& built = SceneBuilder::copy(blueprint, bench);
        for (const Ref<Animator>& animator : built.findAllInChildren<Animator>(Inactive::Include)) {
            animator->checkTracks();
        }
        checkFades(built);
        bench.destroy();
        frames();
    }

    /// The fade sprite is dark at its top. Laid along the bottom edge it must be flipped, or its hard edge shows
    /// above the edge and it thins out towards it.
    static void checkFades(Object& built) {
        for (const Ref<Image>& image : built.findAllInChildren<Image>(Inactive::Include)) {
            if (image->sprite().address() != "kit/fade") continue;
            const Object& object = image->object();
            const bool alongBottom = object.anchorMin().y == 0 && object.anchorMax().y == 0;
            const bool alongTop = object.anchorMin().y == 1 && object.anchorMax().y == 1;
            if (alongBottom) EXPECT_TRUE(image->isFlippedY()) << object.path() << " fades away from the bottom";
            if (alongTop) EXPECT_FALSE(image->isFlippedY()) << object.path() << " fades away from the top";
        }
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
