#include "engine/graphics/PagesAhead.h"

#include "engine/base/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Object.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PicturesNamed.h"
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

/// The pages that hold the pictures, or folders of them, each as often as a picture names it.
std::vector<std::string> pagesOfPictures(const std::vector<std::string>& pictures) {
    std::vector<std::string> pages;
    for (const std::string& picture : pictures) {
        for (const std::string_view page : sprites().pagesOf(picture))
            pages.emplace_back(page);
    }
    return pages;
}

} // namespace

PicturesPickedOnOpening::PicturesPickedOnOpening(std::string scene, PagesAhead::Picks picks) {
    PagesAhead::picksOfScenes().emplace(std::move(scene), std::move(picks));
}

PicturesCoveredOnOpening::PicturesCoveredOnOpening(std::string scene, PagesAhead::Picks covered) {
    PagesAhead::coversOfScenes().emplace(std::move(scene), std::move(covered));
}

PagesAhead::PicksOfScenes& PagesAhead::picksOfScenes() {
    static PicksOfScenes added;
    return added;
}

PagesAhead::PicksOfScenes& PagesAhead::coversOfScenes() {
    static PicksOfScenes added;
    return added;
}

std::vector<std::string> PagesAhead::named(const PicksOfScenes& ofScenes, const std::string& scene,
                                           std::string_view does) {
    std::vector<std::string> pictures;
    const auto [first, last] = ofScenes.equal_range(scene);
    for (const auto& [name, picks] : std::ranges::subrange(first, last)) {
        // Only a hint for the renderer: a fault in it is reported, and the scene opens all the same.
        try {
            std::ranges::move(picks(), std::back_inserter(pictures));
        } catch (const std::exception& error) {
            reportFault(fmt::format("the pictures that {} {} as it opens", name, does), error.what());
        }
    }
    return pictures;
}

void PagesAhead::expect(const ObjectBlueprint& scene, Arrival arrival) {
    // A switch asked for again before it came replaces the one asked before.
    if (arrival == Arrival::InTheirPlace) askedForTheNext.clear();
    std::vector<Ask>& list = arrival == Arrival::InTheirPlace ? askedForTheNext : asked;

    const std::vector<std::string> covered = pagesOfPictures(named(coversOfScenes(), scene.name, "covers"));
    const auto askUnlessCovered = [&](std::string_view page) {
        if (std::ranges::find(covered, page) == covered.end()) ask(page, list);
    };

    // What starts hidden is shown later, if at all, and would only take memory meanwhile; so would the pages of a list
    // that its code picks one picture of, but for the one page that holds all of it.
    for (const std::string& page : pagesOfPictures(picturesNamedBy(scene, HiddenParts::Left, Lists::OnOnePage)))
        askUnlessCovered(page);
    for (const std::string& picture : named(picksOfScenes(), scene.name, "picks"))
        askForValue(picture, list);
    for (const std::string& page : pickedByCode[scene.name])
        askUnlessCovered(page);
    lastExpected = {scene.name, clock().unscaledTime()};
}

void PagesAhead::expectPictures(const std::vector<std::string>& pictures, std::optional<float> leastScale) {
    for (const std::string& page : pagesOfPictures(pictures)) {
        ask(page, asked);
        if (leastScale) leastScales.insert_or_assign(page, *leastScale);
    }
}

float PagesAhead::leastScaleOf(const std::string& page) const {
    const auto known = leastScales.find(page);
    return known != leastScales.end() ? known->second : 0;
}

void PagesAhead::noteReadWhenDrawn(const std::string& page) {
    if (!lastExpected || clock().unscaledTime() - lastExpected->when > secondsOfAScenesStart) return;

    std::vector<std::string>& pages = pickedByCode[lastExpected->scene];
    if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
}

void PagesAhead::noteReading(bool reading) {
    frameNoted = clock().unscaledTime();
    readingNoted = reading ? frameNoted : std::nullopt;
}

bool PagesAhead::isReading() const {
    const double now = clock().unscaledTime();
    const auto isRecent = [now](std::optional<double> when) { return when && now - *when <= secondsOfAFrameDrawn; };
    const auto isComing = [now](const Ask& ask) { return now - ask.when <= secondsToCome; };
    const bool isYetToBeTaken =
        std::ranges::any_of(asked, isComing) || (!handedOverLookedFor && std::ranges::any_of(handedOver, isComing));
    return isRecent(readingNoted) || (isRecent(frameNoted) && isYetToBeTaken);
}

void PagesAhead::noteScenesReplaced() {
    scenesReplaced = lastReplaced = clock().unscaledTime();
    for (const Ask& next : std::exchange(askedForTheNext, {}))
        ask(next.page, handedOver);
    handedOverLookedFor = false;
}

void PagesAhead::noteCovered(const std::vector<std::string>& pictures) {
    covered = Covering{clock().unscaledTime(), pagesOfPictures(pictures)};
}

void PagesAhead::noteCovered(const Object& object) {
    std::vector<std::string> pictures;
    for (const auto& image : object.findAllInChildren<Image>(Inactive::Include)) {
        // A camera's picture, or no picture at all, lies on no page.
        const std::string& address = image->sprite().address();
        if (!address.empty()) pictures.push_back(address);
    }
    noteCovered(pictures);
}

void PagesAhead::askForValue(std::string_view value, std::vector<Ask>& list) {
    for (const std::string_view page : sprites().pagesOf(value))
        ask(page, list);
}

std::vector<std::string> PagesAhead::take() {
    const double now = clock().unscaledTime();
    std::vector<std::string> coming;
    for (Ask& ask : std::exchange(asked, {})) {
        if (now - ask.when <= secondsToCome) coming.push_back(std::move(ask.page));
    }
    return coming;
}

std::vector<std::string> PagesAhead::takeDrawn(const Drawn& drawnNow) {
    const double now = clock().unscaledTime();
    std::vector<std::string> drawn;
    // The scene has been built by now, and its code has hidden what it shows only later.
    std::erase_if(handedOver, [&](Ask& ask) {
        if (now - ask.when > secondsToCome) return true;
        if (!drawnNow(ask.page)) return false;
        drawn.push_back(std::move(ask.page));
        return true;
    });
    handedOverLookedFor = true;
    return drawn;
}

Wait pagesInHand(double longestSeconds) {
    const double givenUp = clock().unscaledTime() + longestSeconds;
    return until([givenUp] { return !pagesAhead().isReading() || clock().unscaledTime() > givenUp; });
}

/// An ask that names no least scale for the page forgets the one that an ask before named.
void PagesAhead::ask(std::string_view page, std::vector<Ask>& list) {
    if (const auto known = leastScales.find(page); known != leastScales.end()) leastScales.erase(known);
    const double now = clock().unscaledTime();
    const auto known = std::ranges::find(list, page, &Ask::page);
    if (known == list.end()) {
        list.push_back({std::string(page), now});
    } else {
        known->when = now;
    }
}

} // namespace engine
