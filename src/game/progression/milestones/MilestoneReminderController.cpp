/*
 * Reminds the player of milestones whose feature has not been opened. A list of candidates is
 * taken at the start, and update() waits until another part of the game raises one of the static
 * request flags. It then shows a card, lowers that request and holds back further cards while one
 * is marked as on display.
 */
#include "game/progression/milestones/MilestoneReminderController.h"

#include "game/foundation/Foundation.h"
#include "game/progression/milestones/Milestone.h"
#include "game/progression/milestones/MilestoneManager.h"

namespace game {

// Ties a milestone to its two static flags. It holds pointers, so it sees and changes the current
// values and not copies.
struct MilestoneReminderController::Reminder {
    std::string_view description;
    bool* checkedOut;
    bool* canBeActivated;
    SpecialFeature feature;
    bool leadsToMap = false;

    void follow() const {
        // A feature that is still locked leads nowhere, not even to the map.
        if (!ChapterToUnlockFeatures::isThisFeatureUnlocked(feature)) return;
        if (leadsToMap)
            SceneChangeManager::LoadScene("MapScene");
        else
            openFeature(feature);
    }
};

ENGINE_COMPONENT(MilestoneReminderController);

// Null for a milestone without a reminder, such as "AddFriend". The match is by description, so
// these names must be the same as in the milestone table.
const MilestoneReminderController::Reminder* MilestoneReminderController::reminderFor(const QuestTask& task) {
    using enum SpecialFeature;
    static const auto reminders = std::to_array<Reminder>({
        {"UnlockOutfit", &outfitCheckedOut, &outfitReminderCanBeActivated, Outfits},
        {"OpenLeaderboard", &leaderboardCheckedOut, &leaderboardReminderCanBeActivated, Leaderboard},
        {"JoinClan", &clanCheckedOut, &clanReminderCanBeActivated, VezazClan},
        {"DoRacketeering", &racketeeringCheckedOut, &racketeeringReminderCanBeActivated, Racketeering, true},
        {"UnlockSkilltree", &skillTreeCheckedOut, &skillTreeReminderCanBeActivated, Skilltree, true},
        {"PlayRoulette", &rouletteCheckedOut, &rouletteReminderCanBeActivated, Roulette},
    });
    const auto found = std::ranges::find(reminders, task.description, &Reminder::description);
    return found != reminders.end() ? &*found : nullptr;
}

std::vector<QuestTask> MilestoneReminderController::getUncompletedMilestones() {
    // Works on a copy, so erasing leaves the saved milestones untouched.
    std::vector<QuestTask> open = MilestoneManager::milestones;
    std::erase_if(open, [](const QuestTask& task) {
        const Reminder* reminder = reminderFor(task);
        // The saved mark is read as it stands, without asking the game state again. Tasks without
        // a reminder stay in the list, and update() skips them.
        return task.fulfilled || (reminder && *reminder->checkedOut);
    });
    return open;
}

void MilestoneReminderController::update() {
    for (const QuestTask& task : milestonesToRemind) {
        const Reminder* reminder = reminderFor(task);
        // When two requests are raised at once, the first in the list gets its card, which sets
        // the display flag. The other request stays raised and waits its turn.
        if (reminder && *reminder->canBeActivated && !currentlyDisplayingFeatureToCheckOut) show(*reminder, task);
    }
}

void MilestoneReminderController::show(const Reminder& reminder, const QuestTask& task) {
    *reminder.canBeActivated = false;
    currentlyDisplayingFeatureToCheckOut = true;
    featureToCheck = true;

    const engine::Ref card = engine::instantiate("progression/MilestoneTaskCompleted", engine::getObject("Canvas"));
    if (const Milestone* milestone = Milestone::of(task))
        card->get<engine::Image>("Content/TaskIcon").setSprite(std::string(milestone->icon));
    // The reminder lies in a static table, so the reference is still good when the tap comes.
    // Lowering the display flag lets the next card through.
    card->get<engine::Button>().onClick.add(this, [card, &reminder] {
        reminder.follow();
        currentlyDisplayingFeatureToCheckOut = false;
        card->destroy();
    });
    card->get<engine::Button>("Content/MilestoneOverviewButton").onClick.add(this, [card] {
        if (!DoubleClickSuppressor::suppress()) openFeature(SpecialFeature::Milestones);
        card->destroy();
    });
}

} // namespace game
