/*
 * Catches each page early in its fade and compares how strongly its button and its words are
 * drawn.
 */
#include "engine/graphics/CanvasGroup.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

using namespace engine;

class TutorialPage : public support::GameTest {};

/// How strongly an object is drawn: the product of every group's alpha on it and above it.
float drawnAlpha(Object& object) {
    float alpha = 1;
    for (Ref<Object> at = Ref(object); at; at = at->parent()) {
        // Alphas multiply up the tree: a group at 0.5 inside another at 0.5 gives 0.25, and an
        // object without a group changes nothing.
        if (const auto group = at->find<CanvasGroup>()) alpha *= group->alpha();
    }
    return alpha;
}

TEST_F(TutorialPage, ItsButtonFadesInWithTheRestOfThePage) {
    const std::pair<std::string_view, std::string_view> pages[] = {
        {R"(<TutorialPage name="Page" title="Title" text="Words"/>)", "Page/Content/Bubble"},
        {R"(<DonSays name="Page" text="Words" active="true"/>)", "Page/Content/Bubble"},
    };
    for (const auto& [page, words] : pages) {
        Scene& scene = loadXml(fmt::format(R"(<Canvas name="Canvas">{}</Canvas>)", page));
        wait(0.05);
        const float wordsAlpha = drawnAlpha(scene.holder().child(fmt::format("Canvas/{}", words)));
        // This shows the fade is still running; with both at full strength the comparison below
        // would prove nothing.
        EXPECT_LT(wordsAlpha, 1) << page;
        EXPECT_FLOAT_EQ(drawnAlpha(scene.holder().child("Canvas/Page/Button")), wordsAlpha) << page;
    }
}

} // namespace
