#pragma once

#include "engine/core/Component.h"

#include <set>

namespace game {

class GetAwayCar;

/// The guided start of the event's business, a short form of the first business's tutorial: a page, the truck, the
/// lift and the floor worker in turn, the first levels, then the whole screen. It also starts the way to the first
/// prestige once the city's cash allows it. Its step is kept under `ActiveScene`.
class EventTutorial : public engine::Component {
public:
    static void describe(engine::Binding<EventTutorial>& bind);

    static constexpr int finished = 21;

    void progressTutorial();
    /// For the controls of the scene: a tap counts only at that step.
    void progressTutorialAt(int step);
    void UpdateTutorialStatus();

private:
    using Shown = std::set<const engine::Ref<engine::Object>*>;

    void start() override;
    void update() override;

    int step() const;
    /// Hides every hint object but `shown`, which it shows; the second floor follows its unlocking.
    void showOnly(const Shown& shown) const;
    Shown units() const;
    /// Shows the Don and his words after a while, whatever step the tutorial has reached then.
    void sayLater(double seconds, const engine::Ref<engine::Object>* don, const engine::Ref<engine::Object>* words);

    engine::Ref<engine::Object> WorkerElevator, WorkerFloor;
    engine::Ref<engine::Object> ManagerSchattenElevator, ManagerSchattenBase, ManagerSchattenFloor;
    engine::Ref<engine::Object> UpgradeButtonElevator, UpgradeButtonBase, UpgradeButtonFloor;
    engine::Ref<engine::Object> UnlockFloor, SecondFloor, TutorialPanel;
    engine::Ref<engine::Object> Intro1, Intro2, Intro3, Intro4, Intro5, Intro6;
    engine::Ref<engine::Object> Don1, Don2, Don3;
    engine::Ref<engine::Object> Tut1, Tut2, Tut3, Tut4, Tut5, Tut6;
    engine::Ref<engine::Object> TutArrow1, TutArrow2, TutArrow3, TutArrow4, TutArrow5;
    engine::Ref<engine::Object> WellDone, WellDoneText1, WellDoneText2;
    /// The layer of the pages and the Don's words, which waits while the event's greeting is said.
    engine::Ref<engine::Object> lessons;
    engine::Ref<GetAwayCar> getAwayCar;
    std::string ActiveScene;
    int isIntroActive = 1;
    int animationTime1 = 5;
    int animationTime2 = 6;
    int animationTime3 = 7;
    int animationTime4 = 5;
};

} // namespace game
