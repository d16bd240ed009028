#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Service.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
struct ObjectBlueprint;

/// The pages of pictures that a scene about to open will draw, asked for while the screen before it still shows, so
/// that a renderer can read them meanwhile. The scene's file names most of them. A picture that its code picks as it
/// runs is named by that code beforehand where it can be (`PicturesPickedOnOpening`), or else read when it is first
/// drawn; the scene asks for it too from then on.
class PagesAhead : public Service {
public:
    /// The pictures, or folders of them, that a scene's code will pick as it opens, as the game stands now.
    using Picks = std::function<std::vector<std::string>()>;
    /// Whether a scene comes beside those loaded, or in their place.
    enum class Arrival { Beside, InTheirPlace };

    /// Whether the frame being drawn draws a page, hidden parts included.
    using Drawn = std::function<bool(const std::string& page)>;

    /// Asks for the pages that the scene's active objects name, those that its code says it will pick, and those that
    /// it drew beyond them before, but for the pages of what its code says it will cover. Those of a scene that takes
    /// the place of the scenes loaded are handed over once it has, so that they are read after the pages that only
    /// those scenes drew are gone.
    void expect(const ObjectBlueprint& scene, Arrival arrival = Arrival::Beside);
    /// Asks for the pages of pictures, or folders of them, that the scenes shown are about to draw beyond what they
    /// draw now, as a camera's glide to them; with the least scale at which any of their frames will draw them, pixels
    /// drawn to a pixel of the page, where the asker knows it.
    void expectPictures(const std::vector<std::string>& pictures, std::optional<float> leastScale = std::nullopt);
    /// The least scale that the last ask for the page named, or 0 where it named none.
    float leastScaleOf(const std::string& page) const;
    /// What was asked for since the last call, in the order asked, and lately enough to be still to come.
    std::vector<std::string> take();
    /// Of the pages asked for a scene that has taken the place of the last, those that the frame being drawn draws,
    /// each once, while they are still to come: what the scene's code hides as it opens, or names for a panel that it
    /// opens later, is read when it is shown.
    std::vector<std::string> takeDrawn(const Drawn& drawnNow);
    /// A page that a renderer read as it drew it. Soon after a scene was expected, it counts as that scene's.
    void noteReadWhenDrawn(const std::string& page);
    /// A renderer tells, as it draws a frame, whether pages that it was asked for are still being read or yet to be
    /// handed to the graphics card.
    void noteReading(bool reading);
    /// Whether a frame drawn just now had pages asked for still on their way, or pages are asked for that such a
    /// renderer is yet to take. A renderer that draws only now and then, as the play driver's, holds nothing back
    /// between its frames.
    bool isReading() const;
    /// A scene loaded alone is taking the place of those that were loaded.
    void noteScenesReplaced();
    /// A screen laid over the scenes for a switch, as a loading screen, is gone: the pages that only it drew go as
    /// those of the scenes left behind do, rather than outliving it as a closed panel's.
    void noteCoverGone() { noteScenesReplaced(); }
    /// The scenes shown cover these pictures from now on, though they still hold them, as a city's streets over the
    /// country once the camera has glided into them: their pages go unless a frame still draws them, and are read
    /// again when asked for.
    void noteCovered(const std::vector<std::string>& pictures);
    /// The same for every picture that the object and its children show, those hidden among them, as a screen of a
    /// scene that another of its screens hides for a while.
    void noteCovered(const Object& object);
    /// When the scenes were last replaced, in unscaled game time, if they were since the last call.
    std::optional<double> takeScenesReplaced() { return std::exchange(scenesReplaced, std::nullopt); }
    /// When the scenes were last replaced, in unscaled game time, however long ago; none before the first time.
    std::optional<double> lastScenesReplaced() const { return lastReplaced; }

    /// The pages of pictures that the scenes shown began to cover, and when, in unscaled game time.
    struct Covering {
        double when = 0;
        std::vector<std::string> pages;
    };
    /// What the scenes shown last began to cover, if they did since the last call.
    std::optional<Covering> takeCovered() { return std::exchange(covered, std::nullopt); }

private:
    struct Ask {
        std::string page;
        /// Unscaled game time.
        double when = 0;
    };

    struct Expected {
        std::string scene;
        double when = 0;
    };

    void askForValue(std::string_view value, std::vector<Ask>& list);
    void ask(std::string_view page, std::vector<Ask>& list);

    /// A page is listed once however often it is asked for, so the list stays as short as the game's pages even
    /// where no renderer takes it.
    std::vector<Ask> asked;
    /// Asked for the scene that is to take the place of those loaded, until it has.
    std::vector<Ask> askedForTheNext;
    /// Asked for the scene that has taken the place of those loaded, until a frame draws them or they are no longer
    /// coming.
    std::vector<Ask> handedOver;
    /// Whether a frame has looked for the pages handed over in what it draws.
    bool handedOverLookedFor = false;
    std::optional<Expected> lastExpected;
    std::optional<double> scenesReplaced;
    std::optional<double> lastReplaced;
    std::optional<Covering> covered;
    /// When a renderer last told that pages were still on their way.
    std::optional<double> readingNoted;
    /// When a renderer last told how its reading went.
    std::optional<double> frameNoted;
    /// The least scale at which the page will be drawn, where the last ask for it named one.
    std::map<std::string, float, std::less<>> leastScales;
    /// By scene, the pages that it drew without its file naming them.
    std::map<std::string, std::vector<std::string>, std::less<>> pickedByCode;

    using PicksOfScenes = std::multimap<std::string, Picks, std::less<>>;

    /// What the code of the scene names in one of these, as the game stands now. What goes wrong in one is reported,
    /// and the others count all the same.
    static std::vector<std::string> named(const PicksOfScenes& ofScenes, const std::string& scene,
                                          std::string_view does);

    friend struct PicturesPickedOnOpening;
    friend struct PicturesCoveredOnOpening;
    static PicksOfScenes& picksOfScenes();
    static PicksOfScenes& coversOfScenes();
};

/// Where a scene's code picks pictures as it opens that its file does not name, or keeps hidden. Its source file says
/// once, with a function that names them as the game stands when the scene is asked for:
///
///     const engine::PicturesPickedOnOpening mapPictures("MapScene", &picturesOfTheCityShown);
struct PicturesPickedOnOpening {
    PicturesPickedOnOpening(std::string scene, PagesAhead::Picks picks);
};

/// Where a scene's code covers, as it opens, pictures that its file shows: their pages are not read ahead, and are read
/// only if a frame draws them after all. A page that holds any picture that it shows is no page to name here.
///
///     const engine::PicturesCoveredOnOpening country("MapScene", &countryBelowTheStreets);
struct PicturesCoveredOnOpening {
    PicturesCoveredOnOpening(std::string scene, PagesAhead::Picks covered);
};

inline PagesAhead& pagesAhead() {
    return service<PagesAhead>();
}

/// Waits until no page asked for is on its way to a renderer, or for so many seconds of unscaled time at most.
Wait pagesInHand(double longestSeconds);

} // namespace engine
