#include "engine/graphics/PagesAhead.h"

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/core/Faults.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scenefile/ObjectBlueprint.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace engine {
namespace {

/// A scene is drawn within this long of being asked for. What was asked before has been drawn by then, or is not
/// coming: the play driver, say, draws only now and then, and reads what it draws as it draws it.
constexpr double secondsToCome = 1;
/// A page first drawn within this long of a scene being expected is taken to be that scene's: its loading screen,
/// its first frames, and what it opens over itself as it starts.
constexpr double secondsOfAScenesStart = 2;
/// The longest that a frame of a window takes to draw, on a machine that others load.
constexpr double secondsOfAFrameDrawn = 0.25;

bool startsInactive(const ObjectBlueprint& object) {
    return std::ranges::any_of(object.attributes, [](const XmlAttribute& attribute) {
        return attribute.name == "active" && parseBool(attribute.value) == false;
    });
}

/// Any value that is the address of a sprite counts: the file does not say which fields hold pictures.
template <class Ask>
void forEachValue(const XmlElement& record, const Ask& ask) {
    for (const XmlAttribute& attribute : record.attributes)
        ask(attribute.value);
    for (const XmlElement& child : record.children)
        forEachValue(child, ask);
}

} // namespace

PicturesPickedOnOpening::PicturesPickedOnOpening(std::string scene, PagesAhead::Picks picks) {
    PagesAhead::picksOfScenes().emplace(std::move(scene), std::move(picks));
}

std::multimap<std::string, PagesAhead::Picks, std::less<>>& PagesAhead::picksOfScenes() {
    static std::multimap<std::string, Picks, std::less<>> added;
    return added;
}

void PagesAhead::expect(const ObjectBlueprint& scene) {
    askForPagesOf(scene);
    const auto [first, last] = picksOfScenes().equal_range(scene.name);
    for (const auto& [name, picks] : std::ranges::subrange(first, last)) {
        // Only a hint for the renderer: a fault in it is reported, and the scene opens all the same.
        try {
            for (const std::string& picture : picks())
                askForValue(picture);
        } catch (const std::exception& error) {
            reportFault(fmt::format("the pictures that {} picks as it opens", name), error.what());
        }
    }
    for (const std::string& page : pickedByCode[scene.name])
        ask(page);
    lastExpected = {scene.name, clock().unscaledTime()};
}

void PagesAhead::noteReadWhenDrawn(const std::string& page) {
    if (!lastExpected || clock().unscaledTime() - lastExpected->when > secondsOfAScenesStart) return;

    std::vector<std::string>& pages = pickedByCode[lastExpected->scene];
    if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
}

void PagesAhead::noteReading(bool reading) {
    readingNoted = reading ? std::optional(clock().unscaledTime()) : std::nullopt;
}

bool PagesAhead::isReading() const {
    return readingNoted && clock().unscaledTime() - *readingNoted <= secondsOfAFrameDrawn;
}

void PagesAhead::noteScenesReplaced() {
    scenesReplaced = clock().unscaledTime();
}

void PagesAhead::askForPagesOf(const ObjectBlueprint& blueprint) {
    // What starts hidden is shown later, if at all, and would only take memory meanwhile.
    if (startsInactive(blueprint)) return;

    const auto askForEach = [this](std::string_view value) { askForValue(value); };
    for (const ComponentBlueprint& component : blueprint.components) {
        if (!component.enabled) continue;
        for (const XmlAttribute& field : component.fields)
            askForValue(field.value);
        for (const XmlElement& record : component.records)
            forEachValue(record, askForEach);
    }
    for (const auto& child : blueprint.children)
        askForPagesOf(*child);
}

void PagesAhead::askForValue(std::string_view value) {
    for (const std::string_view page : sprites().pagesOf(value))
        ask(page);
}

std::vector<std::string> PagesAhead::take() {
    const double now = clock().unscaledTime();
    std::vector<std::string> coming;
    for (Ask& ask : std::exchange(asked, {})) {
        if (now - ask.when <= secondsToCome) coming.push_back(std::move(ask.page));
    }
    return coming;
}

void PagesAhead::ask(std::string_view page) {
    const double now = clock().unscaledTime();
    const auto known = std::ranges::find(asked, page, &Ask::page);
    if (known == asked.end()) {
        asked.push_back({std::string(page), now});
    } else {
        known->when = now;
    }
}

} // namespace engine
