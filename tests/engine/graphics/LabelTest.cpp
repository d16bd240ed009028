#include "engine/graphics/Painter.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/render/DrawList.h"
#include "engine/graphics/render/Texture.h"
#include "engine/scenefile/Translator.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>
#include <rapidcheck/gtest.h>

namespace engine {
namespace {

class LabelTest : public support::WorldTest {
protected:
    static Text& label(std::string_view text, Vec2 size) {
        Text& made = createObject("Label").add<Text>();
        made.object().setSize(size);
        made.setFontSize(40);
        made.setText(text);
        return made;
    }
};

TEST_F(LabelTest, WrapsThenShrinksThenOverflows) {
    struct Case {
        const char* text;
        Vec2 size;
        int lines;
        bool shrinks;
        bool overflows;
    };
    const Case cases[] = {
        {"Collect the takings", {0, 0}, 1, false, false},
        {"Collect the takings", {400, 40}, 1, false, false},
        {"Collect the takings", {240, 200}, 2, false, false},
        {"Collect the takings", {240, 40}, 1, true, false},
        {"Collect the takings", {90, 30}, 3, true, true},
        {"Consigliere", {150, 200}, 1, true, false},
        {"One\nTwo\n", {400, 200}, 3, false, false},
        {"你好世界你好世界", {165, 200}, 2, false, false},
        {"你好世界。你好世", {165, 200}, 3, false, false},
        // Cut in two, a word reads wrongly even with room below it for the second half.
        {"Consigliere", {50, 200}, 2, true, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(fmt::format("{} in {} x {}", expected.text, expected.size.x, expected.size.y));
        const Text& text = label(expected.text, expected.size);
        EXPECT_EQ(text.lineCount(), expected.lines);
        EXPECT_EQ(text.fittedFontSize() < 40, expected.shrinks);
        EXPECT_EQ(text.overflows(), expected.overflows);
    }
}

TEST_F(LabelTest, FitsTheRoomThatItAsksForAndAsksOnlyAfterAChange) {
    Text& text = label("Every family needs a friend at the docks", {0, 0});
    text.object().setSize({text.preferredWidth(), text.preferredHeight(text.preferredWidth())});
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_EQ(text.fittedFontSize(), 40);

    int changes = 0;
    stage().onPreferredSizeChanged = [&changes](Graphic&) { ++changes; };
    text.setText(std::string(text.text()));
    text.setFontSize(40);
    EXPECT_EQ(changes, 0);
    text.setText("Other words");
    EXPECT_EQ(changes, 1);
    stage().onPreferredSizeChanged = nullptr;
}

TEST_F(LabelTest, OnlyKnownTagsAreMarkup) {
    Text& text = label("<b>1 < 2</b> <color=#FF0000><size=9>x</size></color></b> <who> \xFF", {0, 0});
    EXPECT_EQ(text.plainText(), "1 < 2 x <who> \uFFFD");

    text.setMarkup(false);
    text.setText("<size=900>Boss");
    EXPECT_EQ(text.plainText(), "<size=900>Boss");
}

TEST_F(LabelTest, SceneFilesNameTextsByKey) {
    setTranslator(
        [](std::string_view key) { return key == "Buy" ? std::optional<std::string>("Kaufen") : std::nullopt; });
    loadXml(R"(<Text name="Known" text="@Buy"/><Text name="Unknown" text="@Sell"/>)");
    setTranslator(nullptr);

    EXPECT_EQ(getComponent<Text>("Known").text(), "Kaufen");
    EXPECT_THAT(takeFaults(), testing::HasSubstr("Sell"));
}

/// A stretch of a generated label's text: a few letters at the label's own size or at a size of their own, or a
/// picture.
struct WrittenRun {
    std::string letters;
    /// 0 for the label's own.
    int size = 0;
    bool bold = false;
    bool isPicture = false;
    bool breaksLine = false;

    std::string markup() const {
        std::string written = isPicture ? "<sprite=icons/cash>" : letters;
        if (bold) written = "<b>" + written + "</b>";
        if (size > 0) written = fmt::format("<size={}>{}</size>", size, written);
        return breaksLine ? written + "\n" : written;
    }
};

void showValue(const WrittenRun& run, std::ostream& out) {
    out << run.markup();
}

/// Letters that reach above the capitals, below the baseline and wide of their advance.
constexpr std::array writtenLetters{"W", "g", "j", "\u00c4", "f", "Q", "7", ".", " ", "\u00c5"};

rc::Gen<WrittenRun> writtenRun() {
    const auto letters = rc::gen::map(rc::gen::resize(5, rc::gen::nonEmpty(rc::gen::container<std::vector<int>>(
                                                             rc::gen::inRange<int>(0, writtenLetters.size())))),
                                      [](const std::vector<int>& chosen) {
                                          std::string written;
                                          for (const int letter : chosen)
                                              written += writtenLetters.at(letter);
                                          return written;
                                      });
    return rc::gen::build<WrittenRun>(
        rc::gen::set(&WrittenRun::letters, letters),
        rc::gen::set(&WrittenRun::size, rc::gen::element(0, 0, 12, 30, 75, 160)),
        rc::gen::set(&WrittenRun::bold, rc::gen::arbitrary<bool>()),
        rc::gen::set(&WrittenRun::isPicture, rc::gen::weightedElement<bool>({{4, false}, {1, true}})),
        rc::gen::set(&WrittenRun::breaksLine, rc::gen::weightedElement<bool>({{4, false}, {1, true}})));
}

/// Where a shape inks the picture, in pixels: the part of a glyph's quad whose texels on its page are not clear, the
/// whole of any other shape. A glyph's quad holds a clear texel around its ink for the filter to fade into.
Rect inkOf(const Batch& batch, std::span<const Vertex> quad) {
    const Rect shape = boundsOf(quad);
    const Texture* page = batch.material().texture;
    if (!page || !page->holdsGlyphs()) return shape;

    const Rect uv = boundsOf(quad, &Vertex::uv);
    const glm::ivec2 first{glm::round(uv.min * page->size())};
    const glm::ivec2 end{glm::round(uv.max * page->size())};
    const auto isClear = [page](int x, int y) {
        const auto side = static_cast<int>(page->size().x);
        return page->glyphAlphas()[static_cast<std::size_t>(y * side + x)] == 0;
    };
    glm::ivec2 inkMin{end};
    glm::ivec2 inkEnd{first};
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            if (isClear(x, y)) continue;
            inkMin = glm::min(inkMin, {x, y});
            inkEnd = glm::max(inkEnd, {x + 1, y + 1});
        }
    }
    if (inkEnd.x <= inkMin.x) return {};

    // The quad is upright and unturned here, so each axis of the page maps straight onto the same axis of the picture.
    const Vec2 pixelsPerTexel = shape.size() / (Vec2(end - first));
    return {shape.min + Vec2(inkMin - first) * pixelsPerTexel, shape.min + Vec2(inkEnd - first) * pixelsPerTexel};
}

/// What a label paints at a scale, far from the picture's edges so that no clip cuts it: how many shapes, and the first
/// ink beyond its painted bounds and the rounding of its corners, none where all of it lies within them.
struct Painted {
    std::size_t shapes = 0;
    std::optional<std::string> inkBeyond;
};

Painted paintedAt(const Text& text, float pixelsPerUnit) {
    const Vec2 pictureSize{8000};
    const Affine toPixels = Affine::of(pictureSize / 2.0f, 0, Vec2{1, -1} * pixelsPerUnit);
    const Rect bounds = toPixels.bounds(text.paintedBounds());
    DrawList list;
    const auto paint = [&] {
        list.reset(pictureSize, Color{});
        Painter painter(list, {toPixels, bounds, std::nullopt}, Color{}, Blend::Normal);
        text.paint(painter);
    };
    paint();
    // The first painting makes the glyphs that it lacks; the second draws with them.
    if (list.makeWhatShows()) paint();

    const Rect within{bounds.min - roundingPixels, bounds.max + roundingPixels};
    Painted painted;
    for (const auto& batch : list.batches()) {
        // Unclipped and uncut, each shape is a sprite's quad.
        if (batch->vertices().size() % 4 != 0) return {painted.shapes, "a shape that is no quad"};
        for (std::size_t first = 0; first < batch->vertices().size(); first += 4) {
            ++painted.shapes;
            const Rect ink = inkOf(*batch, batch->vertices().subspan(first, 4));
            if (painted.inkBeyond || ink.isEmpty() || (within.contains(ink.min) && within.contains(ink.max))) continue;
            painted.inkBeyond =
                fmt::format("ink from ({}, {}) to ({}, {}) outside the bounds ({}, {}) to ({}, {})", ink.min.x,
                            ink.min.y, ink.max.x, ink.max.y, bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y);
        }
    }
    return painted;
}

// The promise: a label's painted bounds hold every pixel of ink that it paints, at every letter's size. The plain
// model: the ink of every shape that its painting adds to the list, glyphs, outlines, shadows and pictures alike, lies
// within its painted bounds, whatever its runs' sizes, outline, shadow, fitting and wrapping, and at every scale down
// to glyphs drawn from the smallest raster, whose clear rim may reach past the bounds.
RC_GTEST_FIXTURE_PROP(LabelTest, ItsPaintedBoundsHoldAllThatItPaints, ()) {
    const auto runs = *rc::gen::resize(6, rc::gen::nonEmpty(rc::gen::container<std::vector<WrittenRun>>(writtenRun())));
    const float fontSize = *rc::gen::element(18.0f, 40.0f, 64.0f);
    const float outline = *rc::gen::element(0.0f, 0.5f, 4.0f, 12.0f);
    const Vec2 shadow = *rc::gen::element(Vec2{0}, Vec2{3, -3}, Vec2{-8, 6});
    const Vec2 box = *rc::gen::element(Vec2{0}, Vec2{120, 0}, Vec2{300, 80}, Vec2{600, 240});
    const bool wraps = *rc::gen::arbitrary<bool>();
    const bool fits = *rc::gen::arbitrary<bool>();
    const float lineSpacing = *rc::gen::element(0.8f, 1.0f, 1.15f);
    const Align align = *rc::gen::element(Align::TopLeft, Align::Center, Align::BottomRight);
    const float pixelsPerUnit = *rc::gen::element(0.25f, 0.5f, 0.75f, 1.0f, 2.5f);

    std::string written;
    for (const WrittenRun& run : runs)
        written += run.markup();
    Text& text = label(written, box);
    text.setFontSize(fontSize);
    text.setOutline(outline);
    text.setShadow(shadow);
    text.setWrap(wraps);
    text.setBestFit(fits);
    text.setLineSpacing(lineSpacing);
    text.setAlign(align);
    RC_TAG(text.fittedFontSize() < fontSize ? "fitted" : "full size");
    RC_LOG() << fmt::format("shadow {} {}, box {} x {}, align {}, fitted {}\n", shadow.x, shadow.y, box.x, box.y,
                            static_cast<int>(align), text.fittedFontSize());

    const Painted painted = paintedAt(text, pixelsPerUnit);
    if (painted.inkBeyond) RC_FAIL(*painted.inkBeyond);
    RC_TAG(painted.shapes > 0 ? "painted" : "blank");
}

// An outline is drawn at least a pixel of its raster wide, so at the smallest raster one far thinner than that reaches
// further than its share of the letter, and the more so for a larger letter in the label.
TEST_F(LabelTest, AnOutlineThinnerThanAPixelOfTheSmallestRasterStaysWithinThePaintedBounds) {
    Text& text = label("<size=75>g</size>", {600, 240});
    text.setFontSize(18);
    text.setOutline(0.5f);
    text.setLineSpacing(0.8f);
    text.setAlign(Align::TopLeft);
    EXPECT_EQ(paintedAt(text, 0.25f).inkBeyond, std::nullopt);
}

} // namespace
} // namespace engine
