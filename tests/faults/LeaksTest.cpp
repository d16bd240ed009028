/*
 * Checks that opening panels and switching businesses repeatedly leaves no extra objects or heap
 * behind. Each half first visits its scenes once, so that what a first visit loads and keeps is
 * already in the baseline, then repeats the visits and compares object count and heap with it.
 */
#include "FaultsTest.h"
#include "engine/Engine.h"
#include "engine/base/Regex.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "support/Heap.h"

namespace faults {
namespace {

// Counts the object itself too, so one with two childless children gives 3.
int objectsBelow(const engine::Object& object) {
    int count = 1;
    for (const engine::Ref<engine::Object>& child : object.children())
        count += objectsBelow(*child);
    return count;
}

int objectCount() {
    int count = 0;
    for (const engine::Scene* scene : engine::scenes().allWithKept())
        count += objectsBelow(scene->holder());
    return count;
}

/// The game's scenes that open over a business as panels.
std::vector<std::string> panelScenes() {
    // The space after the name keeps longer element names, such as "<PanelGroup ", from matching.
    const engine::Regex panelElement("<(Panel|Page|Window) ");
    std::vector<std::string> names;
    for (const auto& [address, file] : engine::listAssets("scenes", ".xml")) {
        if (file.string().find("tests/assets/") != std::string::npos) continue;
        const std::string text = engine::readTextFile(file);
        if (panelElement.occursIn(text) && text.find("foundation/BaseScene") == std::string::npos)
            names.push_back(file.stem());
    }
    return names;
}

class Leaks : public FaultsTest {
protected:
    static void openAndClose(const std::string& panel) {
        game::SceneChangeManager::LoadSceneAdditive(panel);
        wait(1);
        EXPECT_GT(engine::scenes().count(), 1) << panel;
        // Closes from the last scene down to one, so scenes that the panel itself brought in go
        // too.
        while (engine::scenes().count() > 1) {
            game::SceneChangeManager::UnloadScene(engine::scenes().last());
            wait(0.5);
        }
    }

    static void switchAndSettle(const std::string& scene) {
        ASSERT_TRUE(switchTo(scene)) << scene;
        wait(1);
    }
};

TEST_F(Leaks, PanelsAndScenesGiveBackWhatTheyTake) {
    SKIP_WHERE_THE_HEAP_IS_NOT_COUNTED();
    open("Scene_A1");
    const std::vector<std::string> panels = panelScenes();
    // Also keeps the modulo below from dividing by zero.
    ASSERT_GT(panels.size(), 10U);
    for (const std::string& panel : panels)
        openAndClose(panel);
    takeFaults();

    const int objects = objectCount();
    const std::size_t heap = support::heapInUse();
    for (int opening = 0; opening < rounds(60, 500); ++opening)
        openAndClose(panels[opening % panels.size()]);
    EXPECT_EQ(objectCount(), objects);
    // The 1 MiB of slack covers all the rounds together, so even a small loss per opening adds up
    // to a failure.
    EXPECT_LT(support::heapInUse(), heap + (1 << 20)) << "from " << heap;

    const std::vector<std::string> businesses{"Scene_A1", "Scene_B2", "Scene_D3"};
    for (const std::string& business : businesses)
        switchAndSettle(business);
    const int sceneObjects = objectCount();
    const std::size_t sceneHeap = support::heapInUse();
    for (int change = 0; change < rounds(15, 200); ++change)
        switchAndSettle(businesses[change % businesses.size()]);
    // The baseline was taken in Scene_D3, and the loop may end elsewhere: 200 changes end at index
    // 199 % 3 = 1, Scene_B2.
    switchAndSettle(businesses.back());
    EXPECT_EQ(objectCount(), sceneObjects);
    EXPECT_LT(support::heapInUse(), sceneHeap + (1 << 20)) << "from " << sceneHeap;
}

} // namespace
} // namespace faults
