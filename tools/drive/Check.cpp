#include "drive/Check.h"

#include "drive/Sight.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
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
    /// Everything drawn before the last ground that takes taps across the screen lies under a panel.
    std::size_t ground = 0;

    Drawing() {
        const Rect screen = engine::screen().rect();
        const Rect beyond{screen.min - screen.size(), screen.max + screen.size()};
        graphics = engine::stage().visibleGraphics(beyond);
        for (std::size_t index = 0; index < graphics.size(); ++index) {
            const engine::VisibleGraphic& visible = graphics[index];
            const Object& drawn = visible.graphic->object();
            widen(places[&drawn], visible.rect, index);
            for (auto below = &drawn; !sortsApart(*below);) {
                const auto above = below->parent();
                if (!above) break;
                widen(places[above.get()], visible.rect, index);
                below = above.get();
            }
            const bool coversScreen = visible.rect.intersection(screen).area() >= screen.area() * groundShare;
            if (coversScreen && visible.graphic->takesTaps()) ground = index;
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

    for (const engine::VisibleGraphic& visible : drawing.graphics) {
        const auto* label = dynamic_cast<const engine::Text*>(visible.graphic.get());
        if (!label || !visible.rect.overlaps(screen)) continue;
        if (const auto fault = textFault(*label)) report(label->object(), *fault);
    }
    for (const auto& [object, place] : drawing.places) {
        if (!answersTaps(*object)) continue;
        if (const auto fault = controlFault(*object, place, drawing.ground)) report(*object, *fault);
    }
    std::ranges::sort(faults);
    return faults;
}

} // namespace drive
