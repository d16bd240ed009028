#include "drive/Sight.h"

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

#include <fmt/format.h>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace drive {
namespace {

using engine::Json;
using engine::Object;
using engine::Rect;

/// What each object's own graphics cover, and what its children's do.
struct Cover {
    std::optional<Rect> own;
    std::optional<Rect> below;
};

using Covers = std::unordered_map<const Object*, Cover>;

void widen(std::optional<Rect>& area, const Rect& rect) {
    area = area ? area->united(rect) : rect;
}

/// Those of `objects` alone, so that a tap on one button looks up no more than that button along each line of parents.
Covers findCovers(const std::vector<Object*>& objects) {
    Covers covers;
    covers.reserve(objects.size());
    for (const Object* object : objects)
        covers.emplace(object, Cover{});
    for (const engine::VisibleGraphic& visible : engine::stage().visibleGraphics()) {
        const Object& object = visible.graphic->object();
        if (const auto own = covers.find(&object); own != covers.end()) widen(own->second.own, visible.rect);
        for (auto above = object.parent(); above; above = above->parent()) {
            if (const auto below = covers.find(above.get()); below != covers.end())
                widen(below->second.below, visible.rect);
        }
    }
    return covers;
}

Rect seenRect(const Object& object, const Cover& cover) {
    if (cover.own) return *cover.own;
    const Rect onScreen = engine::screenRectOf(object).intersection(engine::screen().rect());
    return onScreen.isEmpty() ? cover.below.value_or(onScreen) : onScreen;
}

void collectActive(const Object& parent, std::vector<Object*>& found) {
    for (int index = 0; index < parent.childCount(); ++index) {
        Object& child = parent.child(index);
        if (!child.isActive()) continue;

        found.push_back(&child);
        collectActive(child, found);
    }
}

std::vector<Object*> activeObjects() {
    std::vector<Object*> found;
    for (const engine::Scene* scene : engine::scenes().allWithKept())
        collectActive(scene->holder(), found);
    return found;
}

std::vector<Seen> keepSeen(const std::vector<Object*>& objects) {
    if (objects.empty()) return {};

    const Covers covers = findCovers(objects);
    std::vector<Seen> seen;
    for (Object* object : objects) {
        const Cover& cover = covers.at(object);
        if (cover.own || cover.below) seen.push_back({object, seenRect(*object, cover)});
    }
    return seen;
}

/// The object's number among its active siblings of the same name, from 1, and how many those are.
std::pair<int, int> placeAmongNamesakes(const Object& object) {
    const Object& parent = object.child("..");
    int number = 0;
    int count = 0;
    for (int index = 0; index < parent.childCount(); ++index) {
        const Object& sibling = parent.child(index);
        if (sibling.isActive() && sibling.name() == object.name()) ++count;
        if (&sibling == &object) number = count;
    }
    return {number, count};
}

/// The object's name, with its number where siblings share it.
std::string nameAmongSiblings(const Object& object) {
    const auto [number, count] = placeAmongNamesakes(object);
    return count > 1 ? fmt::format("{}[{}]", object.name(), number) : object.name();
}

bool isNamed(const Object& object, std::string_view written) {
    const std::size_t bracket = written.ends_with(']') ? written.rfind('[') : std::string_view::npos;
    const std::string_view name = written.substr(0, bracket);
    const std::string_view own = object.name();
    if (!own.starts_with(name) || (own.size() != name.size() && own.substr(name.size()) != "(Clone)")) return false;
    if (bracket == std::string_view::npos) return true;
    return engine::parseInt(written.substr(bracket + 1, written.size() - bracket - 2)) ==
           placeAmongNamesakes(object).first;
}

bool pathEndsIn(const Object& object, std::span<const std::string_view> names) {
    if (!isNamed(object, names.back())) return false;
    return names.size() == 1 || (object.parent() && pathEndsIn(*object.parent(), names.first(names.size() - 1)));
}

/// Unlike a picture that only swallows taps, it answers them.
bool isTappable(const Object& object, const Rect& rect) {
    const bool answers = object.find<engine::ClickHandler>() || object.find<engine::PressHandler>();
    return answers && engine::input().tapTargetAt(rect.center()).get() == &object;
}

/// As a JSON string, escaped where it must be.
void appendQuoted(std::string& out, std::string_view text) {
    out += Json(text).dump();
}

/// Left, top, width and height in pixels, as a JSON array.
void appendPixelRect(std::string& out, const Rect& rect) {
    const glm::ivec2 topLeft(glm::round(engine::screen().toPixel({rect.min.x, rect.max.y})));
    const glm::ivec2 bottomRight(glm::round(engine::screen().toPixel({rect.max.x, rect.min.y})));
    fmt::format_to(std::back_inserter(out), "[{},{},{},{}]", topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                   bottomRight.y - topLeft.y);
}

} // namespace

std::vector<Seen> everythingSeen() {
    return keepSeen(activeObjects());
}

std::vector<Seen> seenAtAndBelow(std::string_view tail) {
    std::vector<Seen> everything = everythingSeen();
    if (tail.empty()) return everything;

    // A parent comes before its children, so one pass finds what lies below the objects at the tail.
    const std::vector<std::string_view> names = engine::split(tail, '/');
    std::unordered_set<const Object*> kept;
    std::vector<Seen> seen;
    for (Seen& each : everything) {
        const Object& object = *each.object;
        if (!kept.contains(object.parent().get()) && !pathEndsIn(object, names)) continue;
        kept.insert(&object);
        seen.push_back(std::move(each));
    }
    return seen;
}

std::vector<Seen> seenAt(std::string_view tail) {
    const std::vector<std::string_view> names = engine::split(tail, '/');
    if (tail.empty()) return {};

    std::vector<Object*> candidates = activeObjects();
    std::erase_if(candidates, [&](const Object* object) { return !pathEndsIn(*object, names); });
    return keepSeen(candidates);
}

Seen theOneSeenAt(std::string_view tail) {
    std::vector<Seen> matches = seenAt(tail);
    if (matches.empty()) throw std::runtime_error(fmt::format("nothing visible is at \"{}\"", tail));
    if (matches.size() == 1) return matches.front();

    // A whole path, as `tree` gives it, means its own object even where it is the tail of another.
    for (const Seen& match : matches) {
        if (exactPath(*match.object) == tail) return match;
    }
    throw std::runtime_error(fmt::format("{} visible objects are at \"{}\", such as {} and {}", matches.size(), tail,
                                         exactPath(*matches[0].object), exactPath(*matches[1].object)));
}

std::string exactPath(const Object& object) {
    return object.parent() ? exactPath(*object.parent()) + "/" + nameAmongSiblings(object) : object.name();
}

std::optional<std::string> labelOf(const Object& object) {
    const auto label = object.findInChildren<engine::Text>();
    if (!label) return std::nullopt;
    return label->text();
}

std::string describeScreen(std::string_view tail) {
    // Written as text as it goes: a JSON value for each of a few hundred objects cost more than finding them.
    std::string out = R"({"scenes":[)";
    for (int index = 0; index < engine::scenes().count(); ++index) {
        if (index > 0) out += ',';
        appendQuoted(out, engine::scenes().at(index).name());
    }
    out += R"(],"objects":[)";

    // Whatever is seen, its parent is too, and comes before it: each path is its parent's and one name more.
    std::unordered_map<const Object*, std::string> paths;
    const auto pathOf = [&paths](const Object& object) {
        const auto parent = paths.find(object.parent().get());
        const std::string path =
            parent == paths.end() ? exactPath(object) : parent->second + "/" + nameAmongSiblings(object);
        return paths.emplace(&object, path).first->second;
    };

    bool first = true;
    for (const auto& [object, rect] : seenAtAndBelow(tail)) {
        out += first ? R"({"path":)" : R"(,{"path":)";
        first = false;
        appendQuoted(out, pathOf(*object));
        out += R"(,"rect":)";
        appendPixelRect(out, rect);
        if (const auto label = object->find<engine::Text>()) {
            out += R"(,"text":)";
            appendQuoted(out, label->text());
        }
        if (isTappable(*object, rect)) out += R"(,"tappable":true)";
        out += '}';
    }
    out += "]}";
    return out;
}

} // namespace drive
