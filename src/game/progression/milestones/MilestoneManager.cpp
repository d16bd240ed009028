/*
 * Lists the milestones that have not been paid yet and pays them out. start() checks each open
 * task against the live game state, keeps the result in the shared task list and builds a row for
 * it. Collecting marks the task as paid, adds the boss money, saves and hides the row. Tasks are
 * never taken out of the list here, so a row can hold on to its index.
 */
#include "game/progression/milestones/MilestoneManager.h"

#include "game/foundation/Foundation.h"
#include "game/progression/milestones/Milestone.h"
#include "game/progression/quarter/QuarterPanelController.h"

namespace game {

ENGINE_COMPONENT(MilestoneManager);
ENGINE_COMPONENT(Achievments);

void Achievments::describe(engine::Binding<Achievments>& bind) {
    ENGINE_BIND(AchievementPanel, openAchievementPanel, closeAchievementPanel);
}

void MilestoneManager::fillEmptyList() {
    // A list that has any tasks is left alone, so an entry added to the table later does not reach
    // it.
    if (!milestones.empty()) return;
    for (const Milestone& milestone : Milestone::all())
        milestones.push_back(milestone.newTask());
}

void MilestoneManager::start() {
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        QuestTask& task = milestones[index];
        const Milestone* milestone = Milestone::of(task);
        // Tasks without a table entry and those already paid get no row.
        if (!milestone || task.displayed) continue;

        // A task that was once fulfilled is not checked again. A player who joined a clan and then
        // left it can still collect, whereas an unfulfilled task may go back from 1 to 0.
        if (!task.fulfilled) task.currentAmount = milestone->isReached() ? 1 : 0;
        task.fulfilled = task.fulfilled || task.hasReachedGoal();
        addRow(index, *milestone);
    }
    showIfAllDone();
}

void MilestoneManager::addRow(std::size_t index, const Milestone& milestone) {
    engine::Object& row = engine::instantiate("progression/MilestoneRow", child("QuestScrollView/Viewport/Content"));
    row.setName(std::string(milestone.description));
    row.get<engine::Text>("HeaderText").setText(milestone.header());
    row.get<engine::Text>("RewardText").setText(milestone.text());
    row.get<engine::Image>("RankingPanel/Icon").setSprite(std::string(milestone.icon));
    showProgress(row, milestones[index]);

    // The handlers outlive this call. The milestone lies in the static table, and the row is later
    // hidden but not destroyed, so both references stay valid.
    onTap(this, row.get<engine::Button>("RankingPanel"), [this, &milestone] { OnIconButtonClicked(milestone); });
    onTap(this, row.get<engine::Button>("RewardPanel/RewardCompleted/CollectButton"),
          [this, index, &row] { CollectReward(index, row); });
}

void MilestoneManager::showProgress(engine::Object& row, const QuestTask& task) {
    // A fulfilled task shows as complete whatever its amount says: "1/1" and a full bar, against
    // "0/1" and an empty one. The division needs an amountNeeded above zero, and newTask() sets 1.
    const IdleNumber done = task.fulfilled ? task.amountNeeded : task.currentAmount;
    row.get<engine::Text>("BarText").setText(shortAmount(done) + "/" + shortAmount(task.amountNeeded));
    row.get<engine::Image>("BoostBar").setFillAmount(static_cast<float>(done / task.amountNeeded));

    const std::string reward = fmt::format("x{}", task.amount);
    row.get<engine::Text>("RewardPanel/RewardNotCompleted/RewardNumberText").setText(reward);
    row.get<engine::Text>("RewardPanel/RewardCompleted/CollectButton/Price").setText(reward);
    row.child("RewardPanel/RewardNotCompleted").setActive(!task.fulfilled);
    row.child("RewardPanel/RewardCompleted").setActive(task.fulfilled);
}

void MilestoneManager::CollectReward(std::size_t index, engine::Object& row) const {
    QuestTask& task = milestones.at(index);
    // Marked before saving, so that the mark and the money go out in the same save. The next
    // start() then leaves this task out.
    task.displayed = true;
    GameManager::addBossMoney(task.amount);
    // The mark that it was paid lies in the story file, the money in the game save.
    SaveLoadManager::saveWithGame(&StoryQuestPersistency::saveQuestsToJson);

    playSound("coins");
    row.setActive(false);
    showIfAllDone();
}

void MilestoneManager::showIfAllDone() const {
    // An empty list counts as all done too.
    child("AllDoneText").setActive(std::ranges::all_of(milestones, &QuestTask::displayed));
}

void MilestoneManager::OnIconButtonClicked(const Milestone& milestone) const {
    // The map goes before the feature. An entry with neither, such as "UnlockSuperManager", does
    // nothing on a tap.
    if (milestone.leadsToMap)
        SceneChangeManager::LoadScene("MapScene");
    else if (milestone.feature != SpecialFeature::None && checkIfFeatureUnlocked(milestone.feature, object()))
        openFeature(milestone.feature);
}

void MilestoneManager::OnExitButtonClicked() {
    closePanel();
    QuarterPanelController::CheckForActiveSignInUpdate();
}

} // namespace game
