#include "drive/Check.h"

#include "drive/Sight.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sorting.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/text/ScriptTexts.h"

#include <fmt/format.h>
#include <regex>
#include <unordered_map>

namespace drive {
namespace {

using engine::Object;
using engine::Rect;

/// Below this share of the screen's area a graphic that takes taps is a part of a panel, above it a modal ground.
constexpr float groundShare = 0.95f;
/// A control with less than this share of itself on the screen is hard to find and to hit.
constexpr float leastShareOnScreen = 0.5f;
/// Fainter than this, a ground across the screen leaves what lies under it in plain sight.
constexpr float leastShadingAlpha = 0.2f;
/// Fainter than this, a picture drawn over a text or a bar is a glow, a shadow or a dimming fade, which leaves it
/// readable.
constexpr float leastCoveringAlpha = 0.8f;
/// A picture that hides less than so many units of a text's or a bar's length only touches its end. It is looked
/// for in steps of so many units along it, at a few heights across.
constexpr float leastCoveredLength = 16;
constexpr float coverProbeStep = 8;
constexpr int coverProbesAcross = 5;
/// A step of a text counts as hidden where one of its probes is, since cutting the tops of its letters loses them; a
/// step of a bar where two are, since it still reads with its edge touched.
constexpr int hiddenTextProbes = 1;
constexpr int hiddenBarProbes = 2;
/// A line's box reaches this share of its height above its capitals and below its baseline.
constexpr float lineMarginShare = 0.2f;
/// How far something may reach past the edge of what holds it before the player sees it cut or out of place: a
/// rounding, an outline.
constexpr float slack = 4;
/// A picture larger than this share of the screen is a backdrop or a dimmed ground, not a widget over another's.
constexpr float mostCoveringShare = 0.33f;
/// A list at its start whose content reaches less than this share of its height past it looks like a page that
/// stops there, not like a list to drag: the player does not look for the rest of what its edge cuts.
constexpr float leastListOverflow = 0.5f;

/// A frame of a bar holds little more than the bar: at most this many times its area.
constexpr float mostFrameShare = 4;
/// A window's title plate and exit stand on its frame's top edge, within so many units of it.
constexpr float headReach = 96;
/// A looping move is looked at in so many moments of its loop, besides those of its keys.
constexpr int sweepMoments = 64;

/// What a track of the animator on `root` moves, if it is there.
const Object* targetOf(const engine::Track& track, const Object& root) {
    return track.target.path.empty() ? &root : root.find(track.target.path).get();
}

/// Whether the track moves the object, or one that holds it, by adding to where it stands.
bool offsetsObject(const engine::Track& track, const Object& root, const Object& object) {
    using enum engine::Property;
    const engine::Property property = track.target.property;
    if (track.relation != engine::Track::Relation::Adds || (property != X && property != Y)) return false;
    const Object* moved = targetOf(track, root);
    return moved && object.isWithin(*moved);
}

/// Where the looping clip's offsets put the object at a moment, in the screen's units from where they put it now.
engine::Vec2 shiftAt(const engine::Clip& clip, const Object& root, const engine::VisibleGraphic& visible, float moment,
                     float now) {
    const Object& object = visible.graphic->object();
    // Its units, each holder's, the world's and the screen's differ only by their scale and turn.
    const engine::Affine worldToScreen = visible.toScreen * object.toWorld().inverse();
    engine::Vec2 shift{0};
    for (const engine::Track& track : clip.tracks) {
        if (!offsetsObject(track, root, object)) continue;
        const float offset = track.valueAt(moment, {}).numbers[0] - track.valueAt(now, {}).numbers[0];
        const engine::Vec2 local =
            track.target.property == engine::Property::X ? engine::Vec2{offset, 0} : engine::Vec2{0, offset};
        const auto holder = targetOf(track, root)->parent();
        const engine::Affine parentToWorld = holder ? holder->toWorld() : engine::Affine{};
        shift = shift + worldToScreen.direction(parentToWorld.direction(local));
    }
    return shift;
}

/// The shifts, from where it stands now, through which the looping offset tracks of the animators above it carry the
/// graphic in a loop, such as a notice mark bouncing on its sign: all that it passes over it hides from the player as
/// surely as what it stands on in this one frame. A graphic that stays in its place has the one shift of none.
std::vector<engine::Vec2> sweepOf(const engine::VisibleGraphic& visible) {
    std::vector<engine::Vec2> shifts{engine::Vec2{0}};
    const Object& object = visible.graphic->object();
    for (const Object* root = &object; root; root = root->parent().get()) {
        const auto animator = root->find<engine::Animator>();
        if (!animator || !animator->isEnabled()) continue;
        for (const auto& [clip, now] : animator->playingClips()) {
            const auto moves = [&](const engine::Track& track) { return offsetsObject(track, *root, object); };
            if (!clip->loops || clip->length <= 0 || std::ranges::none_of(clip->tracks, moves)) continue;
            std::vector<float> moments;
            for (int moment = 0; moment < sweepMoments; ++moment)
                moments.push_back(clip->length * static_cast<float>(moment) / sweepMoments);
            for (const engine::Track& track : clip->tracks) {
                for (const engine::Track::Key& key : track.keys)
                    moments.push_back(key.time);
            }
            for (const float moment : moments)
                shifts.push_back(shiftAt(*clip, *root, visible, moment, now));
        }
    }
    return shifts;
}

/// All that the rectangle passes over through the shifts of its sweep.
Rect sweptRect(const Rect& rect, const std::vector<engine::Vec2>& sweep) {
    Rect swept = rect;
    for (const engine::Vec2 shift : sweep)
        swept = swept.united(Rect{rect.min + shift, rect.max + shift});
    return swept;
}

/// Where each graphic lies and how far up it is drawn, as far as masks leave it, also beyond the screen's edges.
struct Drawing {
    struct Place {
        /// Around the object's own graphics and those below it.
        Rect rect;
        /// In the order of drawing, of the one drawn last.
        std::size_t top = 0;
    };

    std::unordered_map<const Object*, Place> places;
    std::vector<engine::VisibleGraphic> graphics;
    /// For each graphic, the shifts through which it moves in a loop: see `sweepOf`.
    std::vector<std::vector<engine::Vec2>> sweeps;
    /// Everything drawn before the last ground that takes taps across the screen lies under a panel.
    std::size_t ground = 0;
    /// Everything drawn before the last picture across the screen, a panel's dimmed ground or a page's backdrop, lies
    /// out of the player's sight or attention. A clear ground that only takes taps hides nothing.
    std::size_t shade = 0;

    Drawing() {
        const Rect screen = engine::screen().rect();
        const Rect beyond{screen.min - screen.size(), screen.max + screen.size()};
        graphics = engine::stage().visibleGraphics(beyond);
        for (std::size_t index = 0; index < graphics.size(); ++index) {
            const engine::VisibleGraphic& visible = graphics[index];
            const Object& drawn = visible.graphic->object();
            sweeps.push_back(sweepOf(visible));
            widen(places[&drawn], visible.rect, index);
            for (auto below = &drawn; !sortsApart(*below);) {
                const auto above = below->parent();
                if (!above) break;
                widen(places[above.get()], visible.rect, index);
                below = above.get();
            }
            const bool coversScreen = visible.rect.intersection(screen).area() >= screen.area() * groundShare;
            if (coversScreen && visible.graphic->takesTaps()) ground = index;
            if (coversScreen && visible.alpha >= leastShadingAlpha) shade = index;
        }
    }

    /// A canvas inside another draws its part of the tree in an order of its own, such as a tutorial's arrow over a
    /// dimmed screen: where that lies and how far up it is drawn says nothing of the controls around it.
    static bool sortsApart(const Object& object) {
        const auto canvas = object.find<engine::Canvas>();
        return canvas && !canvas->isRoot();
    }

    static void widen(Place& place, const Rect& rect, std::size_t index) {
        place.rect = place.rect.isEmpty() ? rect : place.rect.united(rect);
        place.top = std::max(place.top, index);
    }
};

bool answersTaps(const Object& object) {
    const auto click = object.find<engine::ClickHandler>();
    const auto press = object.find<engine::PressHandler>();
    return (click && click->takesClick()) || (press && press->takesPress());
}

bool isMasked(const Object& object) {
    return object.findInParents<engine::Mask>() != nullptr;
}

/// On a list or a map that the player drags, where a finger brings it out from under a bar or from beyond the edge.
bool isDragged(const Object& object) {
    for (auto above = object.parent(); above; above = above->parent()) {
        if (above->find<engine::DragHandler>()) return true;
    }
    return false;
}

/// Drawn by a canvas inside another, in an order of its own, such as a tutorial's arrow: it points at what it covers.
bool isInNestedCanvas(const Object& object) {
    for (const Object* holder = &object; holder; holder = holder->parent().get()) {
        if (Drawing::sortsApart(*holder)) return true;
    }
    return false;
}

/// Where a text's letters stand on the screen: its lines' boxes, less the room above their capitals and below their
/// baselines, which touches the lines beside them.
Rect inkOf(const engine::VisibleGraphic& visible, const engine::Text& label) {
    const Rect letters = visible.toScreen.bounds(label.letterBounds());
    const float margin = letters.size().y / static_cast<float>(std::max(label.lineCount(), 1)) * lineMarginShare;
    // What leaves the box is a fault of its own, which a text out of its box already tells.
    const Rect ink{letters.min + engine::Vec2{0, margin}, letters.max - engine::Vec2{0, margin}};
    return ink.intersection(visible.whole);
}

bool reachesPast(const Rect& inner, const Rect& outer) {
    return inner.min.x < outer.min.x - slack || inner.min.y < outer.min.y - slack ||
           inner.max.x > outer.max.x + slack || inner.max.y > outer.max.y + slack;
}

/// What the player reads on it, if anything: a text's letters, or the length of a bar that fills from a side.
struct Reading {
    Rect area;
    /// What may lie over it as a part of it, such as a bar's own layers and label.
    const Object* own = nullptr;
};

/// The bar that a fill belongs to: the fill and the holders around it that hold little more than the fill, as the kit's
/// progress bar holds its own, with its other layers, its label and the marks of its stages. A row or a panel that
/// holds the fill beside its other parts is not a part of it.
const Object* barOf(const Object& fill, const Rect& area) {
    const Object* bar = &fill;
    for (auto frame = fill.parent(); frame; frame = frame->parent()) {
        const Rect framed = engine::screenRectOf(*frame);
        const bool holdsIt = !reachesPast(area, framed);
        if (!holdsIt || framed.area() > area.area() * mostFrameShare) break;
        bar = frame.get();
    }
    return bar;
}

std::optional<Reading> readingOf(const engine::VisibleGraphic& visible) {
    const Object& object = visible.graphic->object();
    if (const auto* label = dynamic_cast<const engine::Text*>(visible.graphic.get())) {
        if (label->plainText().find_first_not_of(" \n") == std::string::npos) return std::nullopt;
        return Reading{inkOf(visible, *label), &object};
    }
    const auto* image = dynamic_cast<const engine::Image*>(visible.graphic.get());
    if (!image) return std::nullopt;
    if (!image->fillsFromSide()) return std::nullopt;
    return Reading{visible.whole, barOf(object, visible.whole)};
}

/// The content of the scroll view or the dragged list or map that moves the object, if any. A figure that the
/// player drags to another place is not such content.
const Object* movedContentOf(const Object& object) {
    const float screenArea = engine::screen().rect().area();
    for (auto above = object.parent(); above; above = above->parent()) {
        if (const auto scroller = above->find<engine::ScrollView>()) return &scroller->content();
        const bool isLarge = engine::screenRectOf(*above).area() >= screenArea * mostCoveringShare;
        if (above->find<engine::DragHandler>() && isLarge) return above.get();
    }
    return nullptr;
}

/// The nearest window that holds the object, a page that fills the screen included.
const Object* nearestWindow(const Object& object) {
    const auto window = object.findInParents<engine::WindowLayer>();
    return window ? &window->object() : nullptr;
}

/// A window inside another lies over all of that one, on purpose: a dialog over its panel.
bool liesInWindowOver(const Object& object, const Object& reading) {
    const Object* over = nearestWindow(object);
    const Object* under = nearestWindow(reading);
    return over && over != under && (!under || over->isWithin(*under));
}

/// A cover that spans the whole of the reading and stands beside it, held by what holds it, marks it as a whole: a
/// lock over what is locked, a stamp on its place. One held further up, beside a sign or a row that holds the reading,
/// is a picture laid over another widget's words.
bool marksTheWhole(const engine::VisibleGraphic& over, const Reading& reading) {
    const Object& object = over.graphic->object();
    const Rect& area = reading.area;
    if (!over.whole.contains(area.min) || !over.whole.contains(area.max)) return false;
    return object.parent() && object.parent() == reading.own->parent();
}

/// Whether anything on or below the object is a control, whether or not it takes a tap just now.
bool holdsControls(const Object& object) {
    if (object.find<engine::ClickHandler>() || object.find<engine::PressHandler>()) return true;
    for (int index = 0; index < object.childCount(); ++index) {
        if (holdsControls(object.child(index))) return true;
    }
    return false;
}

/// A canvas of its own that holds nothing to tap carries only what passes over the screen, such as coins flying to
/// their counter.
bool isInPassingLayer(const Object& object) {
    const Object* root = &object;
    while (root->parent())
        root = root->parent().get();
    const auto canvas = root->find<engine::Canvas>();
    return canvas && !holdsControls(*root);
}

/// The canvas at the root of the object's layer of the screen, such as the board of a fight or the bars over it.
const Object* layerOf(const Object& object) {
    const Object* layer = nullptr;
    for (const Object* holder = &object; holder; holder = holder->parent().get()) {
        if (holder->find<engine::Canvas>()) layer = holder;
    }
    return layer;
}

/// The widget that shows a reading: the nearest of its holders that draws a picture of its own, such as a sign's
/// plate, a button or a tag.
const Object* widgetOf(const Object& own) {
    const auto holder = own.parent();
    const auto picture = holder ? holder->findInParents<engine::Image>() : nullptr;
    return picture ? &picture->object() : nullptr;
}

/// Whether what `over` draws at a point of the screen hides what lies below: a text within its letters, a picture
/// where its own pixels are opaque, so that a frame's empty middle or the clear corners of a figure hide nothing.
bool isOpaqueAt(const engine::VisibleGraphic& over, engine::Vec2 point) {
    if (!over.rect.contains(point)) return false;
    if (const auto* label = dynamic_cast<const engine::Text*>(over.graphic.get())) {
        return inkOf(over, *label).contains(point);
    }
    const auto* image = dynamic_cast<const engine::Image*>(over.graphic.get());
    return image && image->opacityAt(over.toScreen.inverse().point(point)) >= leastCoveringAlpha;
}

/// Points along a text or a bar, in steps of `coverProbeStep` and at a few heights across, where a cover is looked for.
struct Probes {
    std::vector<engine::Vec2> points;
    int steps = 1;
    float step = 0;

    explicit Probes(const Rect& area) {
        const bool alongX = area.size().x >= area.size().y;
        const float length = alongX ? area.size().x : area.size().y;
        steps = std::max(1, static_cast<int>(length / coverProbeStep));
        step = length / static_cast<float>(steps);
        for (int along = 0; along < steps; ++along) {
            for (int across = 0; across < coverProbesAcross; ++across) {
                const float a = (static_cast<float>(along) + 0.5f) / static_cast<float>(steps);
                const float b = (static_cast<float>(across) + 0.5f) / static_cast<float>(coverProbesAcross);
                points.push_back(area.min + (alongX ? engine::Vec2{a, b} : engine::Vec2{b, a}) * area.size());
            }
        }
    }

    /// The length of those steps where so many probes across are hidden.
    float hiddenLength(const std::vector<bool>& hidden, int enough) const {
        float length = 0;
        for (int along = 0; along < steps; ++along) {
            int count = 0;
            for (int across = 0; across < coverProbesAcross; ++across)
                count += hidden[static_cast<std::size_t>(along * coverProbesAcross + across)] ? 1 : 0;
            if (count >= enough) length += step;
        }
        return length;
    }
};

/// Whether `over` may hide a part of the reading: it is drawn opaque over it, belongs to no other layer of the screen
/// and is not a part of the reading itself. A bar's label stands on it, what the player scrolls passes under the bars
/// that stay, and a figure that lets taps through, such as a tutorial's pointer or a worker walking between his
/// machine and his crate, passes over what lies on its way.
bool mayCover(const engine::VisibleGraphic& over, const Rect& swept, const Reading& reading, bool isBar) {
    const Object& object = over.graphic->object();
    if (over.alpha < leastCoveringAlpha || !over.blocksTaps) return false;
    if (object.isWithin(*reading.own) || reading.own->isWithin(object)) return false;
    const bool isPicture = dynamic_cast<const engine::Image*>(over.graphic.get()) != nullptr;
    const bool isText = dynamic_cast<const engine::Text*>(over.graphic.get()) != nullptr;
    if (!isPicture && !(isText && !isBar)) return false;
    if (!swept.overlaps(reading.area)) return false;
    const Object* moved = movedContentOf(*reading.own);
    if (moved && !object.isWithin(*moved)) return false;
    return !liesInWindowOver(object, *reading.own) && !isInPassingLayer(object);
}

/// The first of those drawn after the text or the bar at `index` that hides a part of it, at any moment of its loop
/// where it moves. A cover that spans all of it and stands beside what holds it marks it as a whole, as a lock over
/// its price, and puts it out of sight with what is drawn on the cover, such as the lock's own words; a backdrop or a
/// window's body is too large to be a widget over another's. A picture of its own layer
/// that hides the whole widget that shows it puts that out of sight with all on it, as a card laid over the hint under
/// it or a building that its lift rides into: only a widget in sight whose reading is hidden is one that the player
/// tries and fails to read. Another layer's bar over it hides it by mistake, in part or whole.
std::optional<std::string> coverFault(const Drawing& drawing, std::size_t index) {
    const engine::VisibleGraphic& below = drawing.graphics[index];
    const auto reading = readingOf(below);
    if (!reading || isInNestedCanvas(below.graphic->object())) return std::nullopt;

    const float screenArea = engine::screen().rect().area();
    const bool isBar = dynamic_cast<const engine::Image*>(below.graphic.get()) != nullptr;
    const int enough = isBar ? hiddenBarProbes : hiddenTextProbes;
    const Probes probes(reading->area);
    const Object* widget = widgetOf(*reading->own);
    std::optional<std::string> fault;
    for (std::size_t above = index + 1; above < drawing.graphics.size(); ++above) {
        const engine::VisibleGraphic& over = drawing.graphics[above];
        const std::vector<engine::Vec2>& sweep = drawing.sweeps[above];
        if (!mayCover(over, sweptRect(over.rect, sweep), *reading, isBar)) continue;
        std::vector<bool> hidden(probes.points.size(), false);
        for (std::size_t point = 0; point < probes.points.size(); ++point) {
            const auto hidesFrom = [&](engine::Vec2 shift) { return isOpaqueAt(over, probes.points[point] - shift); };
            hidden[point] = std::ranges::any_of(sweep, hidesFrom);
        }
        const Object& object = over.graphic->object();
        const bool isOwnLayer = layerOf(object) == layerOf(*reading->own);
        const bool hidesWidget = widget && !reachesPast(engine::screenRectOf(*widget), over.whole);
        const bool marksIt = marksTheWhole(over, *reading);
        const bool hidesAll = std::ranges::all_of(hidden, std::identity{});
        if (hidesAll && (marksIt || (isOwnLayer && hidesWidget))) return std::nullopt;
        if (over.whole.area() >= screenArea * mostCoveringShare || marksIt) continue;
        if (!fault && probes.hiddenLength(hidden, enough) >= leastCoveredLength) {
            fault = fmt::format("{} is drawn over by {}", isBar ? "its bar" : "its text", exactPath(object));
        }
    }
    return fault;
}

/// Whether the object is a label of a control, not of a row of the list that holds it.
bool labelsControl(const Object& object) {
    for (const Object* holder = &object; holder; holder = holder->parent().get()) {
        if (holder->find<engine::ScrollView>()) return false;
        if (answersTaps(*holder)) return true;
    }
    return false;
}

/// Whether a vertical scroll view standing at its start cuts a control's label at its edge, while so little of its
/// content lies beyond the edge that it looks like a page that ends there.
bool cutsAtRest(const engine::ScrollView& scroller, const Object& label) {
    if (!labelsControl(label) || scroller.verticalPosition() < 1 - 1e-3f) return false;
    const float viewport = engine::screenRectOf(scroller.viewport()).size().y;
    const float content = engine::screenRectOf(scroller.content()).size().y;
    return content > viewport && content - viewport < viewport * leastListOverflow;
}

/// The scroll view that moves `object` within its viewport, if any.
engine::Ref<engine::ScrollView> scrollerOf(const Object& object) {
    for (auto above = object.parent(); above; above = above->parent()) {
        if (auto scroller = above->find<engine::ScrollView>()) return scroller;
    }
    return nullptr;
}

/// A text that a mask or the screen's edge cuts, where no scrolling brings the rest of it into sight:
/// the frame around it does not scroll, or its content ends before it. A list or a map that the player drags by
/// hand, and what lies wholly beyond the screen's edge, waiting to slide in, are left alone.
std::optional<std::string> reachFault(const engine::VisibleGraphic& visible) {
    const Object& object = visible.graphic->object();
    const auto* label = dynamic_cast<const engine::Text*>(visible.graphic.get());
    if (!label || label->plainText().find_first_not_of(" \n") == std::string::npos) return std::nullopt;
    const Rect screen = engine::screen().rect();
    const Rect letters = visible.toScreen.bounds(label->letterBounds());
    const Rect sight = visible.clip.intersection(screen);
    if (letters.intersection(sight).isEmpty() || !reachesPast(letters, sight) || isInNestedCanvas(object))
        return std::nullopt;

    if (const auto scroller = scrollerOf(object)) {
        const Rect reach = engine::screenRectOf(scroller->content()).united(engine::screenRectOf(scroller->viewport()));
        if (reachesPast(letters, reach))
            return fmt::format("stands outside what {} scrolls through", exactPath(scroller->object()));
        if (cutsAtRest(*scroller, object))
            return fmt::format("is cut by the edge of {}, a page that scrolls too little to look like a list",
                               exactPath(scroller->object()));
        return std::nullopt;
    }
    if (isDragged(object)) return std::nullopt;
    return visible.masked ? "is cut by a frame that does not scroll" : "is cut by the screen's edge";
}

/// The window, such as a panel or a dialog, that holds the object, and none for a page that fills the screen.
const Object* windowOf(const Object& object) {
    const Rect screen = engine::screen().rect();
    for (const Object* holder = &object; holder; holder = holder->parent().get()) {
        if (!holder->find<engine::WindowLayer>()) continue;
        const Rect frame = engine::screenRectOf(*holder);
        return frame.intersection(screen).area() >= screen.area() * groundShare ? nullptr : holder;
    }
    return nullptr;
}

/// A picture of a panel that stands across the panel's frame, as a bubble too wide for it. The head's plate and exit
/// stand on the frame's top edge, a plate of its own may hang below it, and a faint glow or rays behind a reward may
/// spread past it.
std::optional<std::string> frameFault(const engine::VisibleGraphic& visible) {
    const Object& object = visible.graphic->object();
    if (!dynamic_cast<const engine::Image*>(visible.graphic.get()) || visible.alpha < leastCoveringAlpha)
        return std::nullopt;
    const Object* window = windowOf(object);
    if (!window || isInNestedCanvas(object)) return std::nullopt;

    const Rect frame = engine::screenRectOf(*window);
    // A list's mask cuts what scrolls past its edge.
    const Rect& drawn = visible.rect;
    if (drawn.center().y > frame.max.y - headReach || (drawn.contains(frame.center()) && drawn.area() >= frame.area()))
        return std::nullopt;
    const auto across = [](float low, float high, float edge) { return low < edge - slack && high > edge + slack; };
    const bool acrossSides =
        across(drawn.min.x, drawn.max.x, frame.min.x) || across(drawn.min.x, drawn.max.x, frame.max.x);
    if (!acrossSides && !across(drawn.min.y, drawn.max.y, frame.min.y)) return std::nullopt;
    return fmt::format("passes the frame of {}", exactPath(*window));
}

std::optional<std::string> controlFault(const Object& control, const Drawing::Place& place, std::size_t ground) {
    if (place.top < ground || isDragged(control)) return std::nullopt;

    // Wholly beyond the edge, it is a panel put away until it slides in.
    const Rect onScreen = place.rect.intersection(engine::screen().rect());
    if (onScreen.isEmpty()) return std::nullopt;
    // A list's rows pass under its mask's edge as it scrolls; the mask keeps them in sight.
    if (!isMasked(control) && onScreen.area() < place.rect.area() * leastShareOnScreen) {
        return "lies half off the screen";
    }

    const auto taker = engine::input().tapTargetAt(onScreen.center());
    if (!taker) return "takes no tap at its centre";
    if (taker->isWithin(control) || control.isWithin(*taker)) return std::nullopt;
    return fmt::format("is covered at its centre by {}", exactPath(*taker));
}

/// The first group of the first match of `pattern` in what the label shows.
std::optional<std::string> findIn(const engine::Text& label, const std::regex& pattern) {
    const std::string shown = label.plainText();
    std::smatch found;
    if (!std::regex_search(shown, found, pattern)) return std::nullopt;
    return found.str(1);
}

/// The short form of an amount past the trillions ends in two small letters, "42aa", which the numbers' font draws in
/// capitals. In a sentence of the body font they would stand small beside the labels' "42AA". An amount has up to
/// three digits and two decimals and stands as a word of its own, not inside a code such as a player's id; no double
/// reaches letters past "d", which leaves the ordinals ("2nd", "1er") alone.
std::optional<std::string> amountInSmallLetters(const engine::Text& label) {
    if (label.style().font == engine::Font::Title || label.style().upperCase) return std::nullopt;
    static const std::regex smallAmount(R"((?:^|[^A-Za-z0-9.])([0-9]{1,3}(?:\.[0-9]{1,2})?[a-d][a-z])(?![A-Za-z0-9]))");
    return findIn(label, smallAmount);
}

/// From a million on the game writes an amount in its short form, "1.5M", not as a row of digits that no box holds
/// once the amounts grow.
std::optional<std::string> numberInFull(const engine::Text& label) {
    static const std::regex longNumber(R"((?:^|[^A-Za-z0-9.])([0-9]{7,})(?![A-Za-z0-9]))");
    return findIn(label, longNumber);
}

std::optional<std::string> textFault(const engine::Text& label) {
    const std::string& shown = label.text();
    // A key that a scene names stays as "@Key" where nothing translates it, and code shows a missing one so.
    if (shown.starts_with('@') || game::ScriptTexts::ShowsMissingKey(shown)) {
        return fmt::format("shows the key \"{}\"", shown);
    }
    if (label.overflows()) {
        const Rect box = label.object().rect();
        return fmt::format("\"{}\" leaves its box of {:.0f}x{:.0f} even at size {:.0f}",
                           engine::replaceAll(label.plainText(), "\n", " "), box.size().x, box.size().y,
                           label.fittedFontSize());
    }
    if (const auto number = numberInFull(label)) {
        return fmt::format("writes the number {} in full, not in the game's short form", *number);
    }
    if (const auto amount = amountInSmallLetters(label)) {
        return fmt::format("writes the amount \"{}\" in small letters, where its labels show it in capitals", *amount);
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> findScreenFaults() {
    const Drawing drawing;
    const Rect screen = engine::screen().rect();
    std::vector<std::string> faults;
    const auto report = [&](const Object& object, const std::string& what) {
        faults.push_back(fmt::format("{}: {}", exactPath(object), what));
    };

    for (std::size_t index = 0; index < drawing.graphics.size(); ++index) {
        const engine::VisibleGraphic& visible = drawing.graphics[index];
        if (!visible.rect.overlaps(screen)) continue;
        const Object& object = visible.graphic->object();
        const auto* label = dynamic_cast<const engine::Text*>(visible.graphic.get());
        if (label) {
            if (const auto fault = textFault(*label)) report(object, *fault);
        }
        // What lies under the top-most panel's ground the player does not look at.
        if (index < drawing.shade) continue;
        for (const auto& fault : {coverFault(drawing, index), reachFault(visible), frameFault(visible)}) {
            if (fault) report(object, *fault);
        }
    }
    for (const auto& [object, place] : drawing.places) {
        if (!answersTaps(*object)) continue;
        if (const auto fault = controlFault(*object, place, drawing.ground)) report(*object, *fault);
    }
    std::ranges::sort(faults);
    return faults;
}

} // namespace drive
