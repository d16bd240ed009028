#pragma once

#include "engine/core/Component.h"
#include "game/foundation/online/analytics/TutorialStep.h"
#include "game/foundation/util/TickTimer.h"

#include <map>
#include <optional>

namespace game {

/// The first business teaches the game one step at a time. The step is kept under the key `ActiveScene` of the
/// tutorial settings; each step shows the controls introduced so far and points at the next thing to tap. Other
/// screens move it on with `progressTutorial`. Past step 43 it is done and touches nothing.
class Tutorial : public engine::Component {
public:
    static void describe(engine::Binding<Tutorial>& bind);

    static constexpr int ShopTutorialStep = 30;
    static constexpr int costForFirstManager = 100;
    static constexpr int floor2IdleNumber = -2;
    static constexpr int lastGuidedStep = 43;

    /// The one in the open business, if it has one.
    static engine::Ref<Tutorial> inScene();
    /// `progressTutorial` of the one in the open business.
    static void progressInScene();
    /// Sets the first business's step and runs it, unless the tutorial is over, which would bring it back.
    static void moveTo(int step);
    /// The same without running it.
    static void writeStep(int step);
    static bool tutorialIsFinished(int step) { return step > lastGuidedStep; }

    void progressTutorial() { progressTutorialMain(true); }
    /// For controls: a tap counts only at that step, so that a stray tap cannot run the tutorial ahead.
    void progressTutorialAt(int step);
    void progressTutorialMain(bool withUpdate);
    void ActivateIdleOverview();
    void disableIdleOverviewTut();
    static void setCashEarned();
    int currentTutorialLevel() const;
    void UpdateTutorialStatus();
    void initializeNewFloors();

private:
    void onCreate() override;
    void start() override;
    void update() override;

    void hideArrowsAndControls();
    /// The flags of `Shown`.
    void show(unsigned shown);
    void runStep(int step, bool withUpdate);
    void advance(bool withUpdate, int times = 1);
    void chainAfter(double seconds);
    void giveShopGifts();
    void tutArrowActivation(engine::Ref<engine::Object> arrow);
    void showIntroPage();

    void watch(int step);
    void watchFirstFloorLevel();
    void handleUnlock2ndFloorTutorialObjects();
    void handleHireManagerTutorialArrows();
    void OnNewFloorUnlocked(int floorIndex);
    void sendTutorialStepFinishedEvent(TutorialStep step) const;

    engine::Ref<engine::Object> FirstDialog;
    engine::Ref<engine::Object> TutArrow1, TutArrow2, TutArrow3, TutArrow4, TutArrow5_1, TutArrow5_2, TutArrow5_3;
    engine::Ref<engine::Object> TutArrow6, TutArrow7, TutArrow8, TutArrow9, TutArrow12, TutArrow15;
    engine::Ref<engine::Object> TutArrowElevator, TutArrowHeadquarter, TutArrowFightScene;
    engine::Ref<engine::Object> UpgradeButtonElevator, UpgradeButtonBase;
    engine::Ref<engine::Object> ManagerSchattenFloor, ManagerSchattenElevator, ManagerSchattenBase;
    engine::Ref<engine::Object> MenueLeiste, MenueItemObjekt, Overview, UnlockFloor, SecondFloor, BossMoney;
    engine::Ref<engine::Object> FightSceneButton, Shop, BoostButton, Boost, ImageBoost, HeadQuarterButton;
    engine::Ref<engine::Object> FastForwardButton, Map, backgroundFade;

    std::string ActiveScene = "A1";
    int isIntroActive = 1;
    int animationTime1 = 2;
    int animationTime2 = 6;
    int animationTime3 = 7;

    std::optional<TickTimer> tickTimer;
    bool isStartMethodCallOver = false;
    std::map<int, engine::Ref<engine::Object>> stepForTutorialWithTutorialArrow;
};

} // namespace game
