/*
 * Shows one quest box in detail and acts on its button. The panel holds only a reference to the
 * box and asks it for quest and progress at each refresh, so show has to come before a refresh or
 * a tap. Collecting and the news of closing go up to the StoryQuestPanelController among its
 * parents, which must therefore exist.
 */
#include "game/story/panel/MissionInfoPanel.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/panels/DefaultPanel.h"
#include "game/story/StoryQuest.h"
#include "game/story/StoryQuestPanelController.h"
#include "game/story/panel/QuestBox.h"
#include "game/story/panel/QuestGoTo.h"
#include "game/story/panel/QuestPictures.h"
#include "game/story/panel/QuestRewards.h"
#include "game/story/panel/QuestTexts.h"

namespace game {

using engine::Image;
using engine::Text;

ENGINE_COMPONENT(MissionInfoPanel);

void MissionInfoPanel::describe(engine::Binding<MissionInfoPanel>& bind) {
    bind.inherit<PanelControllerBase>();
}

void MissionInfoPanel::start() {
    get<engine::Button>("GoToButton").onClick.add(this, &MissionInfoPanel::onGoToClicked);
}

StoryQuestPanelController& MissionInfoPanel::questPanel() const {
    return *object().findInParents<StoryQuestPanelController>();
}

void MissionInfoPanel::openOutOf(const QuestBox& origin) {
    object().setWorldPosition(origin.object().worldPosition());
    // Read after the move above, so the opening animation starts at the box that was tapped.
    defaultPanel()->SetLerpStart(object().position());
}

void MissionInfoPanel::show(QuestBox& questBox) {
    box = questBox;
    refresh();
}

void MissionInfoPanel::refresh() {
    // The slot must hold a quest, as the pointer is not tested here.
    const QuestTask& task = box->quest()->questTask;
    get<Text>("InfoPanel/TaskText").setText(localizeQuestDescription(task));
    get<Text>("InfoPanel/TaskHintText").setText(getQuestHint(task));
    get<Image>("InfoPanel/LocationImage").setSprite(getTaskSprite(task));
    get<Text>("InfoPanel/LoadingbarText").setText(progressText(box->progress(), task));
    get<Image>("InfoPanel/Track/Loadingbar").setFillAmount(progressShare(box->progress(), task));
    get<Image>("RewardPanel/RewardImage").setSprite(getRewardSprite(task.rewardType));
    get<Text>("RewardPanel/AmountText").setText(rewardAmountOf(task).ToString());

    // A finished quest can always be collected. An unfinished one gets the button only if its task
    // has somewhere to lead; otherwise "KeepGoing" takes its place.
    const bool hasButton = box->isComplete() || isButtonActive(task);
    child("GoToButton").setActive(hasButton);
    child("KeepGoing").setActive(!hasButton);
    get<Text>("GoToButton/GoToText").setText(localize(box->isComplete() ? "collect" : "1646"));
}

void MissionInfoPanel::onGoToClicked() {
    if (box->isComplete()) {
        // Returns even when the tap is suppressed, so a quick second tap on a finished quest does
        // not lead off to its task.
        if (!DoubleClickSuppressor::suppress()) questPanel().OnCollectButtonClicked(*box);
        return;
    }
    goToTask(box->quest()->questTask);
    OnExitButtonClicked();
}

void MissionInfoPanel::OnExitButtonClicked() {
    closePanel();
    // Told last, when this panel has already been asked to close.
    questPanel().OnMissionInfoPanelClosed();
}

} // namespace game
