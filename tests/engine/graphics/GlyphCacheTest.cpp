#include "engine/graphics/text/GlyphCache.h"

#include "engine/core/Scenes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/render/DrawList.h"
#include "engine/graphics/render/Texture.h"
#include "support/WorldTest.h"

#include <numeric>
#include <rapidcheck/gtest.h>
#include <set>
#include <utf8.h>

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

TEST_F(GlyphCacheTest, ALabelBelowAPanelOverTheWholeScreenMakesItsGlyphsOnceThePanelGoes) {
    loadXml(R"(
        <Canvas name="Business"><Text name="Cash" text="Takings" size="400 100"/></Canvas>
        <Canvas name="Loading" order="10"><Image name="Panel" anchor="fill"/></Canvas>)");
    const Text& cash = getComponent<Text>("Business/Cash");
    const int pixelSize = GlyphCache::pixelSizeFor(cash.fittedFontSize() / 2);
    const auto isMade = [&] { return service<GlyphCache>().find(Font::Body, U'T', pixelSize, 0).has_value(); };

    EXPECT_TRUE(glyphPagesDrawn().empty());
    EXPECT_FALSE(isMade());

    getObject("Loading").setActive(false);
    EXPECT_EQ(glyphPagesDrawn().size(), 1u) << "drawn in the frame that first shows it";
    EXPECT_TRUE(isMade());
}

/// The letters of the labels below; the blank makes no glyph of its own.
constexpr std::array shownLetters{U'a', U'W', U'g', U'7', U'Q', U'\u00e4', U'.', U' '};
constexpr std::array fontSizes{24.0f, 40.0f, 64.0f};
constexpr std::size_t labelsFilmed = 3;
constexpr std::size_t coversFilmed = 3;
constexpr Vec2 filmed{9000, 0};
constexpr Vec2 lensPicture{200, 200};

/// A label or a cover in a frame: where it stands from the camera's middle, in units, or whether it is hidden.
struct FilmedLabel {
    bool isShown = true;
    std::vector<std::size_t> text;
    std::size_t fontSize = 0;
    bool outlined = false;
    Vec2 place{0};
};

struct FilmedCover {
    bool isShown = true;
    Vec2 place{0};
    Vec2 size{0};
};

struct FilmedFrame {
    Vec2 lens{0};
    float zoom = 1;
    std::vector<FilmedLabel> labels;
    std::vector<FilmedCover> covers;
};

void showValue(const FilmedFrame& frame, std::ostream& out) {
    out << "lens at " << frame.lens.x << " " << frame.lens.y << " zoomed " << frame.zoom;
    for (const FilmedLabel& label : frame.labels) {
        out << " | label";
        if (!label.isShown) {
            out << " hidden";
            continue;
        }
        for (const std::size_t letter : label.text)
            out << " U+" << std::hex << static_cast<std::uint32_t>(shownLetters.at(letter)) << std::dec;
        out << " at " << label.place.x << " " << label.place.y << " size " << fontSizes.at(label.fontSize)
            << (label.outlined ? " outlined" : "");
    }
    for (const FilmedCover& cover : frame.covers) {
        if (!cover.isShown) {
            out << " | cover hidden";
            continue;
        }
        out << " | cover at " << cover.place.x << " " << cover.place.y << " of " << cover.size.x << " x "
            << cover.size.y;
    }
}

/// Anywhere in the range whatever the size of the case, which would hold it near `from` in the first cases.
rc::Gen<float> wholeUnits(int from, int to) {
    return rc::gen::resize(rc::kNominalSize, rc::gen::map(rc::gen::inRange(from, to + 1),
                                                          [](int units) { return static_cast<float>(units); }));
}

/// Whether a point of the picture lies below one of the rectangles.
bool isBelowAny(Vec2 point, std::span<const Rect> covers) {
    return std::ranges::any_of(covers, [point](const Rect& cover) { return cover.contains(point); });
}

/// Whether the rectangles together lie over every point of `area`: each piece between their edges is below one of
/// them at its middle.
bool liesWhollyBelow(const Rect& area, std::span<const Rect> covers) {
    std::vector<float> xs{area.min.x, area.max.x};
    std::vector<float> ys{area.min.y, area.max.y};
    for (const Rect& cover : covers) {
        for (const float x : {cover.min.x, cover.max.x})
            xs.push_back(std::clamp(x, area.min.x, area.max.x));
        for (const float y : {cover.min.y, cover.max.y})
            ys.push_back(std::clamp(y, area.min.y, area.max.y));
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
        for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
            if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
            const Vec2 middle{(xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2};
            if (!isBelowAny(middle, covers)) return false;
        }
    }
    return true;
}

// The promise: a label that opaque pictures drawn after it hide whole, or that lies outside the picture, makes no
// glyphs, and one of which a pixel shows makes them all. The plain model: a label shows where the middle of a pixel of
// the picture lies in its painted bounds and in no cover drawn after it, and is hidden whole where the covers drawn
// after it, each a pixel smaller unless it reaches the picture's edge, lie over all of its bounds in the picture. In
// between, where a cover's edge pixels may leave a sliver of it, either may be.
RC_GTEST_FIXTURE_PROP(GlyphCacheTest, ALabelThatCoversHideWholeMakesNoGlyphs, ()) {
    const auto label = rc::gen::build<FilmedLabel>(
        rc::gen::set(&FilmedLabel::isShown, rc::gen::weightedElement<bool>({{4, true}, {1, false}})),
        rc::gen::set(&FilmedLabel::text,
                     rc::gen::resize(6, rc::gen::nonEmpty(rc::gen::container<std::vector<std::size_t>>(
                                            rc::gen::inRange<std::size_t>(0, shownLetters.size()))))),
        rc::gen::set(&FilmedLabel::fontSize, rc::gen::inRange<std::size_t>(0, fontSizes.size())),
        rc::gen::set(&FilmedLabel::outlined, rc::gen::arbitrary<bool>()),
        rc::gen::set(&FilmedLabel::place, rc::gen::construct<Vec2>(wholeUnits(-130, 110), wholeUnits(-110, 110))));
    const auto cover = rc::gen::build<FilmedCover>(
        rc::gen::set(&FilmedCover::isShown, rc::gen::arbitrary<bool>()),
        rc::gen::set(&FilmedCover::place, rc::gen::construct<Vec2>(wholeUnits(-120, 120), wholeUnits(-120, 120))),
        rc::gen::set(&FilmedCover::size, rc::gen::construct<Vec2>(wholeUnits(80, 320), wholeUnits(80, 320))));
    const auto frames = *rc::gen::resize(
        8,
        rc::gen::nonEmpty(rc::gen::container<std::vector<FilmedFrame>>(rc::gen::build<FilmedFrame>(
            rc::gen::set(&FilmedFrame::lens, rc::gen::construct<Vec2>(wholeUnits(-40, 40), wholeUnits(-40, 40))),
            rc::gen::set(&FilmedFrame::zoom, rc::gen::element(0.5f, 1.0f, 2.0f)),
            rc::gen::set(&FilmedFrame::labels, rc::gen::container<std::vector<FilmedLabel>>(labelsFilmed, label)),
            rc::gen::set(&FilmedFrame::covers, rc::gen::container<std::vector<FilmedCover>>(coversFilmed, cover))))));
    // Which is drawn after which: the labels and covers in a generated order.
    std::vector<int> drawOrder(labelsFilmed + coversFilmed);
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
    for (std::size_t index = drawOrder.size(); index > 1; --index)
        std::swap(drawOrder[index - 1], drawOrder[*rc::gen::inRange<std::size_t>(0, index)]);

    loadXml(R"(<Camera name="Lens" pictureSize="200" background="#000000"/>)");
    Camera& lens = getComponent<Camera>("Lens");
    std::vector<Text*> labels;
    std::vector<Image*> covers;
    for (std::size_t index = 0; index < labelsFilmed; ++index) {
        labels.push_back(&createObject(fmt::format("Label{}", index)).add<Text>());
        labels.back()->setSortingOrder(drawOrder[index]);
    }
    for (std::size_t index = 0; index < coversFilmed; ++index) {
        covers.push_back(&createObject(fmt::format("Cover{}", index)).add<Image>());
        covers.back()->setSortingOrder(drawOrder[labelsFilmed + index]);
    }

    using Key = std::pair<char32_t, int>;
    std::set<Key> asked;
    std::set<Key> mustBeMade;
    std::set<Key> mayBeMade;
    for (const FilmedFrame& frame : frames) {
        getObject("Lens").setPosition(filmed + frame.lens);
        lens.setZoom(frame.zoom);
        // From the world to the picture's pixels, y down.
        const Affine toPixels = Affine::of({0, lensPicture.y}, 0, {1, -1}) * lens.worldToScreen();
        const Rect picture{Vec2{0}, lensPicture};

        struct Laid {
            int order;
            Rect pixels;
        };
        std::vector<Laid> laidCovers;
        for (std::size_t index = 0; index < coversFilmed; ++index) {
            const FilmedCover& each = frame.covers[index];
            Object& object = covers[index]->object();
            object.setActive(each.isShown);
            object.setPosition(filmed + frame.lens + each.place / frame.zoom);
            object.setSize(each.size / frame.zoom);
            if (each.isShown)
                laidCovers.push_back(
                    {drawOrder[labelsFilmed + index], (toPixels * object.toWorld()).bounds(object.rect())});
        }
        for (std::size_t index = 0; index < labelsFilmed; ++index) {
            const FilmedLabel& each = frame.labels[index];
            Text& text = *labels[index];
            text.object().setActive(each.isShown);
            std::string written;
            for (const std::size_t letter : each.text)
                utf8::append(shownLetters.at(letter), std::back_inserter(written));
            text.setText(written);
            text.setFontSize(fontSizes.at(each.fontSize));
            text.setOutline(each.outlined ? 4.0f : 0.0f);
            text.object().setPosition(filmed + frame.lens + each.place / frame.zoom);
        }
        lens.render();

        for (std::size_t index = 0; index < labelsFilmed; ++index) {
            const Text& text = *labels[index];
            if (!frame.labels[index].isShown) continue;

            const Rect bounds = (toPixels * text.object().toWorld()).bounds(text.paintedBounds());
            const Rect inPicture = bounds.intersection(picture);
            std::vector<Rect> whole;
            std::vector<Rect> lessTheirEdges;
            for (const Laid& laid : laidCovers) {
                if (laid.order < drawOrder[index]) continue;
                whole.push_back(laid.pixels);
                Rect smaller{laid.pixels.min + 1.0f, laid.pixels.max - 1.0f};
                for (const int axis : {0, 1}) {
                    if (laid.pixels.min[axis] <= 0) smaller.min[axis] = -std::numeric_limits<float>::infinity();
                    if (laid.pixels.max[axis] >= lensPicture[axis])
                        smaller.max[axis] = std::numeric_limits<float>::infinity();
                }
                lessTheirEdges.push_back(smaller);
            }
            bool showsAPixel = false;
            for (float y = 0.5f; y < lensPicture.y; ++y) {
                for (float x = 0.5f; x < lensPicture.x; ++x) {
                    const Vec2 middle{x, y};
                    const bool isOnIt = middle.x > bounds.min.x && middle.x < bounds.max.x && middle.y > bounds.min.y &&
                                        middle.y < bounds.max.y;
                    showsAPixel = showsAPixel || (isOnIt && !isBelowAny(middle, whole));
                }
            }
            const bool isHiddenWhole = inPicture.isEmpty() || liesWhollyBelow(inPicture, lessTheirEdges);
            RC_ASSERT(!(showsAPixel && isHiddenWhole));

            const int pixelSize = GlyphCache::pixelSizeFor(text.fittedFontSize() * frame.zoom);
            for (const std::size_t letter : frame.labels[index].text) {
                if (shownLetters.at(letter) == U' ') continue;
                const Key key{shownLetters.at(letter), pixelSize};
                asked.insert(key);
                if (showsAPixel) mustBeMade.insert(key);
                if (!isHiddenWhole) mayBeMade.insert(key);
            }
        }

        GlyphCache& cache = service<GlyphCache>();
        for (const auto& [code, pixelSize] : asked) {
            const bool isMade = cache.find(Font::Body, code, pixelSize, 0).has_value();
            RC_ASSERT(isMade >= mustBeMade.contains({code, pixelSize}));
            RC_ASSERT(isMade <= mayBeMade.contains({code, pixelSize}));
        }
    }
}

} // namespace
} // namespace engine
