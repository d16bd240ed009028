#include "FaultsTest.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/DrawList.h"
#include "engine/graphics/render/Texture.h"

namespace faults {
namespace {

/// What the pages that a frame draws from take in a renderer's memory, with their two smaller sizes, by page.
std::map<std::string, double> pagesDrawn() {
    engine::DrawList list;
    engine::stage().draw(list, {1080, 2160});
    std::map<std::string, double> mebibytes;
    for (const auto& batch : list.batches()) {
        const engine::Texture* texture = batch->material().texture;
        if (texture == nullptr || !texture->isFile()) continue;

        constexpr double bytesWithSmallerSizes = 4.0 * (1 + 1.0 / 4 + 1.0 / 16);
        mebibytes[texture->key()] = texture->size().x * texture->size().y * bytesWithSmallerSizes / (1 << 20);
    }
    return mebibytes;
}

double total(const std::map<std::string, double>& pages) {
    double sum = 0;
    for (const auto& [page, mebibytes] : pages)
        sum += mebibytes;
    return sum;
}

} // namespace

using Pages = FaultsTest;

// The late game greets the player in a business that has hired its managers, with the side bar's city pack and the
// tasks' pictures, the money earned meanwhile in its case and a bonus strip below it. None of those may hold a page of
// a whole folder of pictures, the items' or the managers', for the one that it shows.
TEST_F(Pages, TheLateBusinessAndItsWelcomeBackDrawFromSmallPagesOfItemsAndManagers) {
    bootFrom("chapter-44");
    play("until-scene Scene_A4 30\nuntil WelcomeBackPanel/ButtonX1 5\nwait 1");

    const std::map<std::string, double> pages = pagesDrawn();
    for (const auto& [page, mebibytes] : pages) {
        const bool isFolderPage = page.ends_with("/items/0.png") || page.ends_with("/items/1.png") ||
                                  page.ends_with("/people/managers/0.png");
        EXPECT_FALSE(isFolderPage) << page;
    }
    // In a window with software OpenGL the program takes about 145 MiB beside its pages, and is held to 220 MiB.
    EXPECT_LT(total(pages), 75) << "MiB";
}

// The skill tree shows the pictures of all twenty-five businesses. None of them may bring in the large page of a
// city's streets, which the map alone draws.
TEST_F(Pages, TheSkillTreeDrawsTheBusinessesFromNoPageOfACitysStreets) {
    bootFrom("chapter-44");
    play("until-scene Scene_A4 30\nuntil WelcomeBackPanel/ButtonX1 5\nwait 1");
    engine::scenes().load("SkillTree", engine::LoadMode::Added);
    play("until Bottom/ButtonCost 5\nwait 1");

    const std::map<std::string, double> pages = pagesDrawn();
    EXPECT_TRUE(pages.contains(engine::sprites().find("places/city/Chicago/A2").texture()->key()));
    for (const std::string city : {"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami"}) {
        const std::string streets = engine::sprites().find("places/city/" + city + "/map").texture()->key();
        EXPECT_FALSE(pages.contains(streets)) << streets;
    }
}

} // namespace faults
