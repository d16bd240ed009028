#include "engine/graphics/text/GlyphCache.h"

#include "engine/core/Scenes.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/DrawList.h"
#include "engine/graphics/render/Texture.h"
#include "support/WorldTest.h"

#include <rapidcheck/gtest.h>
#include <set>

namespace engine {
namespace {

class GlyphCacheTest : public support::WorldTest {
protected:
    /// The pages of glyphs that a frame draws from.
    static std::vector<std::weak_ptr<Texture>> glyphPagesDrawn() {
        DrawList list;
        stage().draw(list, {540, 1080});
        std::vector<std::weak_ptr<Texture>> pages;
        for (const auto& batch : list.batches()) {
            Texture* const texture = batch->material().texture;
            if (texture && texture->holdsGlyphs()) pages.push_back(texture->weak_from_this());
        }
        return pages;
    }
};

TEST_F(GlyphCacheTest, ALabelShownAcrossASwitchDrawsFromAPageBegunAtItAndTheOldPageGoesWithItsLastLabel) {
    scenes().loadNow("Cellar");
    loadXml(R"(
        <Canvas name="Kept">
          <Text name="Shown" text="Loading" size="400 100"/>
          <Text name="Hidden" text="Tip" size="400 100"/>
        </Canvas>)");
    getObject("Kept").keepAcrossScenes();
    loadXml(R"(<Canvas name="Fight"><Text name="Won" text="Won" size="400 100"/></Canvas>)");
    frames();
    const std::vector<std::weak_ptr<Texture>> before = glyphPagesDrawn();
    ASSERT_EQ(before.size(), 1u);

    Object& hidden = getObject("Kept/Hidden");
    hidden.setActive(false);
    scenes().loadNow("Cellar");
    frames();
    const std::vector<std::weak_ptr<Texture>> after = glyphPagesDrawn();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0].lock().get(), before[0].lock().get());

    frames();
    EXPECT_FALSE(before[0].expired()) << "the hidden label still holds its glyphs";
    hidden.destroy();
    frames();
    EXPECT_TRUE(before[0].expired());
    EXPECT_EQ(glyphPagesDrawn().size(), 1u);
}

/// A few letters, a blank among them, at a few sizes with and without an outline: enough for an epoch of several
/// labels to spill onto a second page now and then.
constexpr std::array letters{U'a', U'W', U'g', U'.', U'7', U'Q', U'\u00e4', U' '};
constexpr std::array pixelSizes{16, 54, 176};
constexpr std::array outlines{0, 5};
/// The first two last across switches; the others belong to the scene shown and go with it.
constexpr std::size_t labelCount = 4;
constexpr std::size_t keptLabels = 2;

struct GlyphKey {
    char32_t code = 0;
    int pixelSize = 0;
    int outline = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

/// What a label does in a frame: shows a text, is hidden with the glyphs that it holds, or goes and lets them go.
struct LabelStep {
    enum class Kind { Show, Hide, Go };
    Kind kind = Kind::Show;
    std::vector<std::size_t> text;
    std::size_t size = 0;
    std::size_t outline = 0;

    std::vector<GlyphKey> keys() const {
        std::vector<GlyphKey> made;
        for (const std::size_t letter : text)
            made.push_back({letters.at(letter), pixelSizes.at(size), outlines.at(outline)});
        return made;
    }
};

struct GlyphFrame {
    bool afterSwitch = false;
    std::vector<LabelStep> labels;
};

void showValue(const GlyphFrame& frame, std::ostream& out) {
    out << (frame.afterSwitch ? "switch, then" : "frame");
    for (const LabelStep& label : frame.labels) {
        constexpr std::array kinds{"show", "hide", "go"};
        out << " | " << kinds.at(static_cast<std::size_t>(label.kind));
        if (label.kind != LabelStep::Kind::Show) continue;
        for (const std::size_t letter : label.text)
            out << " U+" << std::hex << static_cast<std::uint32_t>(letters.at(letter)) << std::dec;
        out << " at " << pixelSizes.at(label.size) << " outlined " << outlines.at(label.outline);
    }
}

/// What a text label keeps of its glyphs: those given when it last asked, and the cache's count of fresh starts then.
struct Holder {
    std::vector<GlyphKey> keys;
    std::vector<Glyph> glyphs;
    int generation = -1;
};

Glyph glyphOf(GlyphCache& cache, const GlyphKey& key) {
    return cache.glyph(Font::Body, key.code, key.pixelSize, key.outline);
}

std::vector<std::uint8_t> pixelsOf(const Glyph& glyph) {
    std::vector<std::uint8_t> pixels;
    if (!glyph.sprite) return pixels;
    const Texture& page = *glyph.sprite.texture();
    const Rect& source = glyph.sprite.shape().source;
    const auto side = static_cast<std::size_t>(page.size().x);
    for (auto y = static_cast<std::size_t>(source.min.y); y < static_cast<std::size_t>(source.max.y); ++y) {
        const auto row = page.glyphAlphas().subspan(y * side + static_cast<std::size_t>(source.min.x),
                                                    static_cast<std::size_t>(source.max.x - source.min.x));
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

std::string pageOf(const Glyph& glyph) {
    return glyph.sprite ? glyph.sprite.texture()->key() : "";
}

// The promise: from the first frame after a switch on, the glyphs that labels are given lie on pages begun since, in
// the places that a cache begun at the switch gives them, and with the same pixels; so those pages are as many as the
// glyphs asked for since need, and a page begun before it lasts past that frame only while a label holds its glyphs.
RC_GTEST_FIXTURE_PROP(GlyphCacheTest, AfterASwitchTheGlyphsDrawnLieOnPagesBegunSinceAndTheOldPagesGoWithTheirLabels,
                      ()) {
    const auto labelStep = rc::gen::build<LabelStep>(
        rc::gen::set(&LabelStep::kind, rc::gen::element(LabelStep::Kind::Show, LabelStep::Kind::Show,
                                                        LabelStep::Kind::Hide, LabelStep::Kind::Go)),
        rc::gen::set(&LabelStep::text, rc::gen::resize(8, rc::gen::container<std::vector<std::size_t>>(
                                                              rc::gen::inRange<std::size_t>(0, letters.size())))),
        rc::gen::set(&LabelStep::size, rc::gen::inRange<std::size_t>(0, pixelSizes.size())),
        rc::gen::set(&LabelStep::outline, rc::gen::inRange<std::size_t>(0, outlines.size())));
    const auto frames = *rc::gen::resize(
        12, rc::gen::container<std::vector<GlyphFrame>>(rc::gen::build<GlyphFrame>(
                rc::gen::set(&GlyphFrame::afterSwitch, rc::gen::weightedElement<bool>({{3, false}, {1, true}})),
                rc::gen::set(&GlyphFrame::labels, rc::gen::container<std::vector<LabelStep>>(labelCount, labelStep)))));

    scenes().loadNow("Cellar");
    GlyphCache cache;
    // The plain model: a cache that never starts afresh, for what each glyph looks like, and one begun at each switch,
    // for where the glyphs asked for since lie.
    GlyphCache drawnOnce;
    auto begunAtSwitch = std::make_unique<GlyphCache>();
    std::vector<Holder> holders(labelCount);
    std::map<std::string, std::weak_ptr<Texture>> pagesSeen;
    std::map<std::string, int> epochOfPage;
    int epoch = 0;
    std::set<std::string> pagesGiven;
    std::set<std::string> pagesBegunAtSwitch;

    for (const GlyphFrame& frame : frames) {
        if (frame.afterSwitch) {
            scenes().loadNow("Cellar");
            for (std::size_t label = keptLabels; label < labelCount; ++label)
                holders[label] = {};
            ++epoch;
            begunAtSwitch = std::make_unique<GlyphCache>();
            pagesGiven.clear();
            pagesBegunAtSwitch.clear();
        }
        cache.beginFrame();

        std::set<std::string> held;
        for (const Holder& holder : holders) {
            for (const Glyph& glyph : holder.glyphs)
                held.insert(pageOf(glyph));
        }
        for (const auto& [page, texture] : pagesSeen) {
            const bool isOfThisEpoch = epochOfPage.at(page) == epoch;
            const bool isMovedFrom = frame.afterSwitch && epochOfPage.at(page) == epoch - 1;
            RC_ASSERT(texture.expired() || isOfThisEpoch || isMovedFrom || held.contains(page));
        }

        for (std::size_t label = 0; label < labelCount; ++label) {
            const LabelStep& step = frame.labels[label];
            Holder& holder = holders[label];
            if (step.kind == LabelStep::Kind::Go) holder = {};
            if (step.kind != LabelStep::Kind::Show) continue;

            const std::vector<GlyphKey> keys = step.keys();
            if (holder.keys == keys && holder.generation == cache.generation()) continue;
            holder = {.keys = keys, .glyphs = {}, .generation = cache.generation()};
            for (const GlyphKey& key : keys) {
                const Glyph given = glyphOf(cache, key);
                const Glyph fresh = glyphOf(*begunAtSwitch, key);
                const Glyph model = glyphOf(drawnOnce, key);
                RC_ASSERT(static_cast<bool>(given.sprite) == static_cast<bool>(model.sprite));
                RC_ASSERT(given.area == model.area);
                RC_ASSERT(pixelsOf(given) == pixelsOf(model));
                holder.glyphs.push_back(given);
                if (!given.sprite) continue;

                RC_ASSERT(given.sprite.shape().source == fresh.sprite.shape().source);
                const std::string page = pageOf(given);
                pagesGiven.insert(page);
                pagesBegunAtSwitch.insert(pageOf(fresh));
                pagesSeen.try_emplace(page, given.sprite.texture()->weak_from_this());
                RC_ASSERT(epochOfPage.try_emplace(page, epoch).first->second == epoch);
            }
        }

        RC_ASSERT(pagesGiven.size() == pagesBegunAtSwitch.size());
    }
}

} // namespace
} // namespace engine
