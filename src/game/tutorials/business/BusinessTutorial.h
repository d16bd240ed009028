#pragma once

#include "game/foundation/online/analytics/TutorialStep.h"
#include "game/tutorials/invokers/TutorialInvoker.h"

#include <array>
#include <map>
#include <optional>

namespace game {

class GetAwayCar;

/// What a business's tutorial shows and hides. Each business uses some of them.
enum class Piece {
    Panel,
    Intro1,
    Intro2,
    Intro3,
    Intro4,
    Intro5,
    Intro6,
    Don1,
    Don2,
    Don3,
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
    WorkerElevator,
    WorkerFloor,
    WorkerBase,
    Auto,
    ManagerSchattenElevator,
    ManagerSchattenBase,
    ManagerSchattenFloor,
    UpgradeButtonElevator,
    UpgradeButtonBase,
    UpgradeButtonFloor,
    UnlockFloor,
    SecondFloor,
    WellDone,
    WellDoneText1,
    WellDoneText2,
    Welcome,
};
constexpr std::size_t pieceCount = static_cast<std::size_t>(Piece::Welcome) + 1;

using Pieces = std::vector<Piece>;

/// One step of a business's tutorial.
struct BusinessStep {
    /// What it shows, after everything of the tutorial was hidden.
    Pieces shows;
    bool advances = true;
    /// Shown once after a pause: a page once the player has watched what the last tap did, or an arrow.
    struct Later {
        /// 1 to 4 for the business's `animationTime` of that number; 0 for `seconds`.
        int animationTime = 0;
        double seconds = 0;
        Pieces shows;
    };
    std::optional<Later> later;
    /// Steps that run at once after this one: the pages that a player who has seen a business before skips.
    int chains = 0;
    std::optional<TutorialStep> reported;
};

/// Everything in which one business's tutorial differs from the others'.
struct BusinessTutorialShape {
    enum class StartUp { EveryEntry, FirstEntryOnly };

    /// Where a player starts who has switched the intro pages off.
    int noIntroStep = 7;
    StartUp startUp = StartUp::EveryEntry;
    /// Everything that a step hides first.
    Pieces hidden;
    /// Otherwise the second floor is hidden with the rest.
    bool secondFloorWhenUnlocked = true;
    std::map<int, BusinessStep> steps;
    /// For any other step; none hides everything and shows nothing.
    std::optional<BusinessStep> otherSteps;
    /// The step that waits until the first floor is on its fifth level.
    int levelStep = 15;
    bool levelWaitsForLoadedScene = false;
    /// At this step the first page shows as soon as the car stands at its home.
    struct CarAtHome {
        int step = 0;
        Pieces shows;
    };
    std::optional<CarAtHome> carAtHome;
    /// Held back on every frame while the step is in this range, whatever shows them.
    struct HeldBack {
        int from = 0;
        int to = 0;
        Pieces hidden;
    };
    std::vector<HeldBack> heldBack;
    std::array<int, 4> animationTimes{2, 7, 8, 5};
    /// Each step is written to the save at once.
    bool savesEachStep = false;
    std::vector<TutorialInvoker::InvokeElement> marks;
};

/// The shared step machine of the business tutorials after the first: intro pages, then one tap on each stage of the
/// chain with a page after each, a floor taken to its fifth level, and at last every control of the business. The
/// step is kept under the tutorial setting `ActiveScene`; the pages' buttons and the units under the arrows move it
/// on. Each business gives it its own shape.
class BusinessTutorial : public TutorialInvoker {
public:
    static void describe(engine::Binding<BusinessTutorial>& bind);

    /// Runs the step that is stored.
    void progressTutorial();
    /// For a unit under an arrow: its tap counts only while that arrow shows.
    void progressTutorialAtArrow(int arrow);
    void UpdateTutorialStatus();
    int currentStep() const;
    const BusinessTutorialShape& shape() const { return form; }

protected:
    explicit BusinessTutorial(BusinessTutorialShape shape);

    engine::Ref<engine::Object>& piece(Piece which);
    void show(const Pieces& pieces);
    void hide(const Pieces& pieces);
    int firstFloorLevel() const;
    void sendTutorialStepFinishedEvent(TutorialStep step) const;

    /// Before anything else at the start; false leaves the business untouched.
    virtual bool prepare() { return true; }
    /// What a step does besides showing.
    virtual void onStep(int /*step*/) {}
    /// A check of its own on every frame.
    virtual void watch(int /*step*/) {}

private:
    void start() override;
    void update() override;
    void runStep(int number, const BusinessStep& step);
    void showLater(const BusinessStep::Later& later);
    double secondsOf(const BusinessStep::Later& later) const;
    void watchTheCar(int current);

    BusinessTutorialShape form;
    engine::Ref<GetAwayCar> car;
    engine::RoutineHandle pending;

    std::string ActiveScene;
    int isIntroActive = 1;
    int animationTime1 = 0;
    int animationTime2 = 0;
    int animationTime3 = 0;
    int animationTime4 = 0;

    // The pieces, by the names the scenes give them.
    engine::Ref<engine::Object> TutorialPannel;
    engine::Ref<engine::Object> Intro1, Intro2, Intro3, Intro4, Intro5, Intro6;
    engine::Ref<engine::Object> Don1, Don2, Don3;
    engine::Ref<engine::Object> Tut1, Tut2, Tut3, Tut4, Tut5, Tut6;
    engine::Ref<engine::Object> TutArrow1, TutArrow2, TutArrow3, TutArrow4, TutArrow5;
    engine::Ref<engine::Object> WorkerElevator, WorkerFloor, WorkerBase, Auto;
    engine::Ref<engine::Object> ManagerSchattenElevator, ManagerSchattenBase, ManagerSchattenFloor;
    engine::Ref<engine::Object> UpgradeButtonElevator, UpgradeButtonBase, UpgradeButtonFloor;
    engine::Ref<engine::Object> UnlockFloor, SecondFloor;
    engine::Ref<engine::Object> WellDone, WellDoneText1, WellDoneText2, Welcome;
};

} // namespace game
