/*
 * Supplies the bar's step table and what the shared step machine leaves to a subclass: a panel
 * loaded at run time, an analytics event, the new floors and a last wait for cash. The constructor
 * hands `barShape` to the base class, whose `start` calls `prepare` before anything else, so
 * `loadPanel` has filled the pieces by the time the first step shows them. The panel's Next
 * buttons call `progressTutorial`, and `watch` looks at the cash once the stored step is 20.
 */
#include "game/tutorials/business/TutorialBar.h"

#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"

namespace game {

ENGINE_COMPONENT(TutorialBar);

namespace {

using enum Piece;

// `prepare` reads the step under this key and the shared machine reads it under `ActiveScene`, so
// both must name the same setting for the check to fit the step that runs.
constexpr std::string_view barId = "B1";
/// Past this the bar's tutorial is done, and nothing of it is loaded.
constexpr int lastStepWithPanel = 18;
constexpr int carStep = 8;
constexpr int floorsStep = 16;
constexpr int prestigeStep = 20;
/// The cash at which starting the first business over begins to pay.
constexpr double prestigeCash = 2.33e22;

// The left side is taken by value, so adding to a named list such as `workers` leaves that list
// unchanged.
Pieces operator+(Pieces pieces, const Pieces& more) {
    pieces.insert(pieces.end(), more.begin(), more.end());
    return pieces;
}

BusinessTutorialShape barShape() {
    const Pieces workers{WorkerElevator, WorkerFloor};
    const Pieces all =
        workers + Pieces{ManagerSchattenElevator, ManagerSchattenBase, ManagerSchattenFloor, UpgradeButtonElevator,
                         UpgradeButtonBase,       UpgradeButtonFloor,  UnlockFloor,          SecondFloor};
    const auto step = [](Pieces shows, std::optional<TutorialStep> reported = {}) {
        return BusinessStep{.shows = std::move(shows), .reported = reported};
    };
    // Only the panel and its text wait; the step itself advances at once. Step 9 asks for time 2,
    // which starts out as 6 seconds from `animationTimes` below.
    const auto pageLater = [](Pieces shows, int animationTime, Piece text, TutorialStep reported) {
        return BusinessStep{.shows = std::move(shows),
                            .later = BusinessStep::Later{.animationTime = animationTime, .shows = {Panel, text}},
                            .reported = reported};
    };

    // A first entry runs step 1 and stores 2. The tap on the welcome page then runs step 2 and,
    // through its five chains, steps 3 to 7, so the number rests at 8 until the car is home. With
    // the intro off, step 7 runs alone and reaches the same point.
    std::map<int, BusinessStep> steps{
        // The panel would be empty at the next step, which only turns the intro over: it says welcome.
        {1, step({Panel, Welcome})},
        {2, BusinessStep{.shows = {Panel}, .chains = 5}},
        {3, step({Panel})},
        {4, step({Panel})},
        {5, step({Panel})},
        {6, step({Panel})},
        {7, step({})},
        {8, step({TutArrow1})},
        {9, pageLater({}, 2, Tut2, TutorialStep::CarClicked)},
        {10, step({WorkerElevator, TutArrow2})},
        {11, pageLater({WorkerElevator}, 3, Tut3, TutorialStep::ElevatorClicked)},
        {12, step(Pieces{TutArrow3} + workers)},
        {13, pageLater(workers, 4, Tut5, TutorialStep::FloorWorkerClicked)},
        {14, step(Pieces{TutArrow4, UpgradeButtonFloor} + workers)},
        // The arrow again for a player who comes back while the bar waits for the fifth level.
        {15, BusinessStep{.shows = workers + Pieces{TutArrow4, UpgradeButtonFloor, WellDone, WellDoneText2},
                          .advances = false}},
        {16, step(Pieces{Panel, Tut4} + all, TutorialStep::UpgradeToLvl5)},
        {17, step(all, TutorialStep::HireManagers)},
        {18, step(all)},
        {19, step(all + Pieces{TutArrow5})},
        {20, BusinessStep{.shows = all, .advances = false, .reported = TutorialStep::TutorialSkipped}},
    };
    // `SecondFloor` is not in `hidden`, because `progressTutorial` sets it by whether that floor
    // is unlocked. The ranges in `heldBack` compare the stored number, which is one past an
    // advancing step: step 14 shows `UpgradeButtonFloor` and stores 15, just outside the range
    // that ends at 14, so the button stays.
    return {
        .hidden = Pieces{Panel} + workers +
                  Pieces{ManagerSchattenElevator,
                         ManagerSchattenBase,
                         ManagerSchattenFloor,
                         UpgradeButtonElevator,
                         UpgradeButtonBase,
                         UpgradeButtonFloor,
                         UnlockFloor,
                         Tut1,
                         Tut2,
                         Tut3,
                         Tut4,
                         Tut5,
                         Tut6,
                         TutArrow1,
                         TutArrow2,
                         TutArrow3,
                         TutArrow4,
                         TutArrow5,
                         WellDone,
                         WellDoneText1,
                         WellDoneText2,
                         Welcome},
        .steps = std::move(steps),
        .otherSteps = BusinessStep{.shows = all, .advances = false},
        .carAtHome = BusinessTutorialShape::CarAtHome{carStep, {Panel, Tut1}},
        .heldBack = {{0, 15, {SecondFloor, ManagerSchattenFloor}},
                     {0, 11, {WorkerFloor, UpgradeButtonFloor}},
                     {12, 14, {UpgradeButtonFloor}}},
        .animationTimes = {5, 6, 7, 5},
        .savesEachStep = true,
    };
}

} // namespace

TutorialBar::TutorialBar() : BusinessTutorial(barShape()) {}

void TutorialBar::describe(engine::Binding<TutorialBar>& bind) {
    bind.inherit<BusinessTutorial>();
    ENGINE_BIND(initializeNewFloors);
}

bool TutorialBar::prepare() {
    // From 19 on `start` ends here, without looking for the car or drawing a step. Nothing here
    // stops `update`, so `watch` can still act at step 20.
    if (TutorialSettings::GetInt(barId) > lastStepWithPanel) return false;
    loadPanel();
    return true;
}

void TutorialBar::loadPanel() {
    engine::Object& panel = engine::instantiate("TutorialPanelB1", engine::getObject("Game_UI"));
    // `piece` returns a reference, so this sets the very field that the base class shows and
    // hides.
    piece(Piece::Panel) = panel;
    const std::array pages{Piece::Tut1, Piece::Tut2, Piece::Tut3, Piece::Tut4, Piece::Tut5, Piece::Tut6};
    // Index 0 is the child `Tut1`, so `pages` has to keep the order of the numbered names in the
    // panel.
    for (std::size_t index = 0; index < pages.size(); ++index) {
        engine::Object& page = panel.child("Tut" + std::to_string(index + 1));
        piece(pages.at(index)) = page;
        onTap(this, page.get<engine::Button>("Next"), &TutorialBar::progressTutorial);
    }
    piece(Piece::Welcome) = panel.child("Welcome");
    onTap(this, panel.get<engine::Button>("Welcome/Next"), &TutorialBar::progressTutorial);
    piece(Piece::WellDone) = panel.child("WellDone/This is how you do it.");
    piece(Piece::WellDoneText1) = panel.child("WellDone/Now you can start...");
    piece(Piece::WellDoneText2) = panel.child("WellDone/Close");
}

// `runStep` calls this before it raises the number, so `step` is the one being run and not the
// next.
void TutorialBar::onStep(int step) {
    if (step == carStep) AttributionStart::sendEvent("BarUnlocked", "BarUnlocked", "Scene_B1");
    if (step == floorsStep) initializeNewFloors();
}

void TutorialBar::initializeNewFloors() {
    IdleManager::current()->floorStack().SetUnlockPanelStatus();
}

void TutorialBar::watch(int step) {
    // The step is compared first, so the cash is read only while the tutorial waits here. An
    // amount equal to `prestigeCash` is not yet enough.
    if (step != prestigeStep || GameManager::getCashMoney() <= prestigeCash) return;
    const SceneInfo* first = GameManager::getSceneInfo(firstSceneId);
    // Without scene info, or with a prestige already counted, the tutorial simply stays at step
    // 20.
    if (!first || first->PrestigeCounter != 0) return;

    TutorialSettings::SetInt("PrestigeAvailable", 1);
    // Going from 20 to 21 keeps this from firing again on the next frame. Step 21 has no entry, so
    // `otherSteps` shows every control and leaves the number at 21.
    UpdateTutorialStatus();
    progressTutorial();
}

} // namespace game
