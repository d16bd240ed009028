/*
 * Checks the boxes that rows, grids and nested layouts give their children, and how much work a
 * change causes. Each test alters a size, a text or the set of children, lets the layout run
 * through frames() or layOutNow(), and compares the new boxes or the queue's work counter.
 */
#include "WidgetScene.h"
#include "engine/graphics/Text.h"
#include "engine/widgets/LayoutQueue.h"

namespace engine {
namespace {

class LayoutTest : public WidgetScene {
protected:
    LayoutTest() : WidgetScene("Layouts", "Layouts") {}

    using Box = std::array<float, 4>;

    /// Left, bottom, width and height.
    Box boxOf(std::string_view path) const {
        const Rect rect = at(path).worldRect();
        return {rect.min.x, rect.min.y, rect.size().x, rect.size().y};
    }
};

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndFollowsChanges) {
    EXPECT_EQ(boxOf("Bar/Fixed"), (Box{20, 50, 100, 40}));
    EXPECT_EQ(boxOf("Bar/One"), (Box{130, 50, 200, 40}));
    EXPECT_EQ(boxOf("Bar/Three"), (Box{340, 10, 640, 80}));
    EXPECT_EQ(boxOf("Bar/Badge"), (Box{0, 0, 10, 10}));

    // Fixed grows by 400 and One gives up 100 of it, falling from 200 to 100. One's left edge
    // moves with Fixed: 20 + 500 + 10 = 530.
    at("Bar/Fixed").setWidth(500);
    frames();
    EXPECT_EQ(boxOf("Bar/One"), (Box{530, 50, 100, 40}));

    at("Bar/Fixed").setActive(false);
    at("Bar").setWidth(490);
    frames();
    EXPECT_EQ(boxOf("Bar/One"), (Box{20, 50, 100, 40}));
}

TEST_F(LayoutTest, AGridWrapsAndFitsItsHeight) {
    // Three cells of 100 and two gaps of 20 make 340; two rows of 50 and a gap of 10 make 110. D
    // is the fourth cell and starts the second row.
    EXPECT_EQ(boxOf("Cards"), (Box{0, 0, 340, 110}));
    EXPECT_EQ(boxOf("Cards/C"), (Box{240, 60, 100, 50}));
    EXPECT_EQ(boxOf("Cards/D"), (Box{0, 0, 100, 50}));

    at("Cards/A").destroy();
    layOutNow();
    // The remaining cells fit one row, so the height falls to 50 and D, now third, stands at 2 *
    // 120 = 240 with its bottom at 0.
    EXPECT_EQ(boxOf("Cards/D"), (Box{240, 0, 100, 50}));
}

TEST_F(LayoutTest, WrappedTextGrowsTheLayoutsAroundItInOneFrame) {
    auto& words = at("Bubble/Speech/Words").get<Text>();
    words.setText("Nobody leaves this table until the books add up, and they have not added up since spring.");
    frames();

    EXPECT_GT(words.lineCount(), 2);
    EXPECT_EQ(words.fittedFontSize(), words.fontSize());
    EXPECT_EQ(words.object().size().x, 360);
    EXPECT_EQ(at("Bubble").size().y, words.object().size().y + 100);

    words.setText("Sit.");
    frames();
    EXPECT_LT(at("Bubble").size().y, 160);
}

TEST_F(LayoutTest, OnlyWhatChangedIsLaidOut) {
    const auto& queue = service<LayoutQueue>();
    // Holds a copy of the count. Several frames run before each comparison, so work repeated from
    // frame to frame would show as well.
    const auto before = queue.workDone();
    at("Bubble/Speech/Words").get<Text>().setText("Hello");
    at("Bar").setPosition({10, 10});
    frames(3);
    EXPECT_EQ(queue.workDone(), before);

    at("Bar/Fixed").setWidth(120);
    frames(3);
    EXPECT_EQ(queue.workDone(), before + 2) << "one layout, once for each axis";
}

} // namespace
} // namespace engine
