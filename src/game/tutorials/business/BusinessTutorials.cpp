#include "game/tutorials/business/BusinessTutorials.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(TutorialBank);
ENGINE_COMPONENT(TutorialCasino);
ENGINE_COMPONENT(TutorialGW);
ENGINE_COMPONENT(TutorialHarbor);
ENGINE_COMPONENT(TutorialBar2);
ENGINE_COMPONENT(TutorialCasino2);
ENGINE_COMPONENT(TutorialGW2);

namespace {

using enum Piece;
using Later = BusinessStep::Later;
using StartUp = BusinessTutorialShape::StartUp;

Pieces operator+(Pieces pieces, const Pieces& more) {
    pieces.insert(pieces.end(), more.begin(), more.end());
    return pieces;
}

const Pieces managers{ManagerSchattenElevator, ManagerSchattenBase, ManagerSchattenFloor};
const Pieces levelButtons{UpgradeButtonElevator, UpgradeButtonBase, UpgradeButtonFloor};
const Pieces arrows{TutArrow1, TutArrow2, TutArrow3, TutArrow4};
const Pieces dons{Don1, Don2, Don3};
const Pieces texts{Tut1, Tut2, Tut3, Tut4, Tut5};
const Pieces introPages{Intro1, Intro2, Intro3, Intro4, Intro5, Intro6};

/// A business that sends its cash up: the lift, the man at the entrance and the car.
const Pieces streetWorkers{WorkerElevator, WorkerBase, Auto};
/// A business that delivers: the lift and the first floor's worker.
const Pieces cellarWorkers{WorkerElevator, WorkerFloor};

/// A return to the business while it waits for the fifth level points at the level button again: nothing else would
/// tell the player what the tutorial waits for.
const Pieces levelArrow{TutArrow4, UpgradeButtonFloor};

/// The finished business: its workers and every control.
Pieces everything(const Pieces& workers) {
    return workers + managers + levelButtons + Pieces{UnlockFloor, SecondFloor};
}

BusinessStep page(Pieces shows) {
    return {.shows = std::move(shows)};
}

BusinessStep later(Pieces shows, int animationTime, Pieces afterwards) {
    return {.shows = std::move(shows), .later = Later{.animationTime = animationTime, .shows = std::move(afterwards)}};
}

BusinessStep laterBy(Pieces shows, double seconds, Pieces afterwards) {
    return {.shows = std::move(shows), .later = Later{.seconds = seconds, .shows = std::move(afterwards)}};
}

BusinessStep resting(Pieces shows) {
    return {.shows = std::move(shows), .advances = false};
}

/// Intro pages on steps 1 to `count`, each on its own page.
void addIntroPages(std::map<int, BusinessStep>& steps, int count) {
    for (int number = 1; number <= count; ++number)
        steps[number] = page({Panel, introPages.at(static_cast<std::size_t>(number - 1))});
}

/// The Don's chain from its first page to the closing one, from step `first` on: a page after each tap, then the
/// arrow at the next unit.
void addDonChain(std::map<int, BusinessStep>& steps, int first, Piece levelPage, Piece donePage,
                 const Pieces& levelStepShows) {
    const std::vector<BusinessStep> chain{
        later({}, 1, {Panel, Don1, Tut1}),
        page({TutArrow1}),
        later({}, 2, {Panel, Don1, Tut2}),
        page({TutArrow2, WorkerElevator}),
        later({WorkerElevator}, 3, {Panel, Don2, Tut3}),
        later(streetWorkers, 4, {TutArrow3}),
        later(streetWorkers, 3, {Panel, Don3, levelPage}),
        page(Pieces{TutArrow4, UpgradeButtonFloor} + streetWorkers),
        resting(streetWorkers + levelStepShows),
        page(Pieces{Panel, Don3, donePage} + everything(streetWorkers)),
    };
    for (std::size_t index = 0; index < chain.size(); ++index)
        steps[first + static_cast<int>(index)] = chain[index];
}

/// Told by the Don, and run only at the first entry. The level step is the ninth of the chain.
BusinessTutorialShape donTutorial(int introCount, Piece levelPage, Piece donePage, const Pieces& levelStepShows,
                                  bool secondFloorWhenUnlocked) {
    std::map<int, BusinessStep> steps;
    addIntroPages(steps, introCount);
    // A player who has seen a business before is spared the pages after the first: they run at once.
    if (introCount > 0) steps[2].chains = 5;
    const int first = introCount > 0 ? 7 : 1;
    addDonChain(steps, first, levelPage, donePage, levelStepShows);
    const Pieces pages(introPages.begin(), introPages.begin() + introCount);
    return {
        .startUp = StartUp::FirstEntryOnly,
        .hidden = Pieces{Panel} + pages + arrows + texts + dons + streetWorkers + managers + levelButtons +
                  Pieces{UnlockFloor},
        .secondFloorWhenUnlocked = secondFloorWhenUnlocked,
        .steps = std::move(steps),
        .otherSteps = page(everything(streetWorkers)),
        .levelStep = first + 8,
        .levelWaitsForLoadedScene = true,
    };
}

BusinessTutorialShape bankShape() {
    return donTutorial(6, Tut5, Tut4, levelButtons, true);
}

BusinessTutorialShape casinoShape() {
    BusinessTutorialShape shape = donTutorial(6, Tut4, Tut5, {UpgradeButtonFloor}, false);
    shape.marks = {
        {7.68e19, 0, "", ""},   {6.14e24, 1, "B1", ""}, {3.68e29, 2, "C1", ""},
        {4.91e35, 8, "D1", ""}, {7.6e36, 10, "F1", ""},
    };
    return shape;
}

BusinessTutorialShape harborShape() {
    return donTutorial(0, Tut4, Tut5, {UpgradeButtonFloor}, true);
}

BusinessTutorialShape laundryShape() {
    std::map<int, BusinessStep> steps;
    addIntroPages(steps, 6);
    steps[2].chains = 5;
    steps[7] = page({});
    steps[8] = page({TutArrow1});
    steps[9] = later({}, 2, {Panel, Don1, Tut2});
    steps[10] = page({WorkerElevator, TutArrow2});
    steps[11] = later({WorkerElevator}, 3, {Panel, Don2, Tut3});
    steps[12] = page(Pieces{TutArrow3} + cellarWorkers);
    steps[13] = later(cellarWorkers, 4, {Panel, Don3, Tut5});
    steps[14] = page(Pieces{TutArrow4, UpgradeButtonFloor} + cellarWorkers);
    steps[15] = resting(Pieces{Don2, WellDone, WellDoneText2, UpgradeButtonFloor} + cellarWorkers);
    steps[16] = page(Pieces{Panel, Don3, Tut4} + everything(cellarWorkers));
    return {
        .hidden = Pieces{Panel} + introPages + cellarWorkers + managers + levelButtons + Pieces{UnlockFloor} + dons +
                  texts + arrows + Pieces{WellDone, WellDoneText1, WellDoneText2},
        .steps = std::move(steps),
        .otherSteps = resting(everything(cellarWorkers)),
        .carAtHome = BusinessTutorialShape::CarAtHome{8, {Panel, Don1, Tut1}},
        .animationTimes = {2, 21, 7, 5},
    };
}

/// The short ones: intro pages, arrows after a pause, one page, the fifth level.
BusinessTutorialShape shortTutorial(const Pieces& workers, const Pieces& alsoHidden, int introCount,
                                    std::map<int, BusinessStep> arrowSteps, int levelStep) {
    std::map<int, BusinessStep> steps = std::move(arrowSteps);
    addIntroPages(steps, introCount);
    const Pieces finished = everything(workers);
    steps[levelStep + 1] = resting(finished);
    steps[levelStep + 2] = resting(finished);
    const Pieces pages(introPages.begin(), introPages.begin() + introCount);
    return {
        .noIntroStep = 5,
        .hidden = Pieces{Panel} + pages + workers + managers + levelButtons + Pieces{UnlockFloor, SecondFloor} +
                  arrows + alsoHidden,
        .secondFloorWhenUnlocked = false,
        .steps = std::move(steps),
        .levelStep = levelStep,
        .marks = {{7.68e19, 0, "", ""}, {6.14e26, 1, "", ""}, {3.68e31, 2, "", ""}, {4.91e37, 8, "", ""}},
    };
}

/// The jazz club and the dry cleaner, which also shows its floor worker with the first arrow or not.
BusinessTutorialShape cellarShortTutorial(Pieces firstArrow) {
    return shortTutorial(cellarWorkers, {}, 6,
                         {
                             {7, laterBy({}, 4.5, std::move(firstArrow))},
                             {8, laterBy({}, 10.5, {TutArrow2, WorkerElevator})},
                             {9, laterBy({WorkerElevator}, 5, {TutArrow3, WorkerFloor})},
                             {10, page(Pieces{Panel, Tut1} + cellarWorkers)},
                             {11, page(Pieces{TutArrow4, UpgradeButtonFloor} + cellarWorkers)},
                             {12, resting(cellarWorkers + levelArrow)},
                         },
                         12);
}

BusinessTutorialShape jazzClubShape() {
    return cellarShortTutorial({TutArrow1, WorkerFloor});
}

BusinessTutorialShape dryCleanerShape() {
    return cellarShortTutorial({TutArrow1});
}

BusinessTutorialShape exchangeShape() {
    return shortTutorial(streetWorkers, {Tut1}, 4,
                         {
                             {5, laterBy({}, 1, {TutArrow1})},
                             {6, laterBy({}, 5, {TutArrow2, WorkerElevator})},
                             {7, laterBy({WorkerElevator}, 6, {TutArrow3, Auto, WorkerBase})},
                             {8, page(Pieces{Panel, Tut1} + streetWorkers)},
                             {9, page(Pieces{TutArrow4, UpgradeButtonFloor} + streetWorkers)},
                             // With the car, which a return to the business would otherwise leave hidden: the cash
                             // for the fifth level could never leave the station.
                             {10, resting(streetWorkers + levelArrow)},
                         },
                         10);
}

} // namespace

TutorialBank::TutorialBank() : BusinessTutorial(bankShape()) {}
TutorialCasino::TutorialCasino() : BusinessTutorial(casinoShape()) {}
TutorialGW::TutorialGW() : BusinessTutorial(laundryShape()) {}
TutorialHarbor::TutorialHarbor() : BusinessTutorial(harborShape()) {}
TutorialBar2::TutorialBar2() : BusinessTutorial(jazzClubShape()) {}
TutorialCasino2::TutorialCasino2() : BusinessTutorial(exchangeShape()) {}
TutorialGW2::TutorialGW2() : BusinessTutorial(dryCleanerShape()) {}

} // namespace game
