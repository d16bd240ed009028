#pragma once

#include "engine/core/Component.h"
#include "game/foundation/scenes/SceneChangeManager.h"

namespace game {

class ChapterSteps;
class MissionInfoPanel;
class QuestBox;
struct StoryQuest;

/// The story at the top of every production scene: the chapter's steps and a box for each active quest. Rewards are
/// collected here, and from here the player goes on to the next task, a dialogue, the chapter's fight or a new chapter.
class StoryQuestPanelController : public engine::Component {
public:
    /// From a second before a dialogue opens until it closes. Meanwhile scene switches and most panels are refused.
    static inline bool& waitingForStorySceneToLoad = SceneChangeManager::waitingForStorySceneToLoad;
    /// The next fight is the chapter's. The fight clears it.
    static inline bool& storyFight = engine::state(false);
    static inline bool& waitForMissionInfoPanel = engine::state(false);

    static void describe(engine::Binding<StoryQuestPanelController>& bind);

    bool isMissionInfoPanelOpen() const;
    void initMissionInfoPanel(QuestBox& box);
    void OnMissionInfoPanelClosed();
    void OnCollectButtonClicked(QuestBox& box);

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    void refresh();
    void fillEmptySlots();
    void InitQuestPrefab();
    void showBoxes();
    void LoadNewQuest(QuestBox& box);

    void waitForCutSceneToBeLoaded();
    engine::Routine loadStorySequence();

    void offerChapterFight();
    void progressStoryAfterShootout();

    void updateTutorialArrows();
    void handleTutorialArrowForCollecting();
    void CheckActivationStateOfFightSystemSceneTutArrow();

    engine::Ref<ChapterSteps> steps;
    /// The story's two slots, then the special quest.
    std::vector<engine::Ref<QuestBox>> boxes;
    engine::Ref<engine::Object> arrowOnFightSystemScene;
    /// Real seconds.
    float updateInterval = 0.75f;

    engine::Ref<MissionInfoPanel> missionInfoPanel;
    engine::Ref<engine::Object> fightPanel;
    engine::RoutineHandle dialogueWait;
    float timer = 0;
};

} // namespace game
