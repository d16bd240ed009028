/*
 * Offers a fixed table of rewards and grants the one that is tapped. At the start each entry is
 * matched with its row, its lock is set by chapter, and its button is wired to the common handler.
 * That handler blocks the buttons, stamps the row, grants the reward, opens the congratulation and
 * reports the choice. What differs between rewards sits in the table, so a new one needs an entry
 * and a row with a button of the same names.
 */
#include "game/story/special/SpecialTaskRewardPanelController.h"

#include "engine/base/Random.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/gear/chests/ChestManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/panel/QuestAnalytics.h"
#include "game/ui/rewards/CongratulationsInfo.h"

namespace game {

ENGINE_COMPONENT(SpecialTaskRewardPanelController);

struct SpecialTaskRewardPanelController::Choice {
    std::string_view row;
    std::string_view button;
    // Compared with chapterCounter, which starts at 0: a value of 3 opens the row in the fourth
    // chapter, and 0 from the beginning.
    int firstChapter;
    /// Grants and saves the reward, and tells the name under which the congratulation knows it.
    std::string (*grant)();
    // The name for the analytics, which may differ from what the grant returns: a boost is
    // reported as "Boost" but congratulated as, say, "4xBoost".
    std::string_view reportedAs;
    // Only shown and reported. The grant function decides by itself how much it gives, so the two
    // must be kept equal, as bossMoneyReward does by serving both.
    int amount = 1;
};

namespace {

constexpr int bossMoneyReward = 50;

// Chests, boosts and boss money are saved through SaveLoadManager, but safes and tickets through
// the shop's own JSON. A new grant has to call the one that stores its kind.
std::string AddWoodenChest() {
    ChestManager::addWoodenChest();
    SaveLoadManager::Save(true);
    return "WoodenChest";
}

std::string AddRareSafe() {
    ShopItemsManager::addSafe(SafeRarityTypes::RareSafe, 1);
    ShopItemsManager::SaveShopItemsToJSON();
    return "RareSafe";
}

std::string AddBoost() {
    struct Boost {
        const char* name;
        int factor;
        float seconds;
    };
    // The name repeats factor and minutes: "4x10m" multiplies by 4 for 600 seconds.
    static const std::vector<Boost> boosts{{"2x15m", 2, 900}, {"4x10m", 4, 600}, {"10x5m", 10, 300}};

    const Boost& boost = engine::random().pick(boosts);
    BoostManager::getInstance().addBoostToList(BoostInfo(boost.name, 1, boost.factor, boost.seconds));
    SaveLoadManager::Save(true);
    return std::to_string(boost.factor) + "xBoost";
}

std::string AddRevolverTicket() {
    ShopItemsManager::addRevolverTickets(1);
    ShopItemsManager::SaveShopItemsToJSON();
    return "Ticket";
}

std::string AddBossMoney() {
    GameManager::addBossMoney(bossMoneyReward);
    SaveLoadManager::Save(true);
    return "BossMoney";
}

} // namespace

void SpecialTaskRewardPanelController::describe(engine::Binding<SpecialTaskRewardPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(rows);
}

void SpecialTaskRewardPanelController::start() {
    // Static because the button handlers keep references to the entries long after this method has
    // returned.
    static constexpr auto choices = std::to_array<Choice>({
        {"ChestPanel", "ChestButton", 3, AddWoodenChest, "WoodenChest"},
        {"DeckPanel", "CardButton", 4, AddRareSafe, "RareSafe"},
        {"BoostPanel", "BoostButton", 0, AddBoost, "Boost"},
        {"BossMoneyPanel", "BossMoneyButton", 0, AddBossMoney, "BossMoney", bossMoneyReward},
        {"TicketPanel", "TicketButton", 28, AddRevolverTicket, "RevolverTicket"},
    });

    for (const Choice& choice : choices) {
        const engine::Object& row = rows->child(choice.row);
        // A row may come without a lock. For the chest the lock shows at a chapterCounter of 2 and
        // is gone at 3.
        if (const auto lock = row.find("LockedPanel"))
            lock->setActive(StoryQuestManager::chapterCounter < choice.firstChapter);

        buttons.emplace_back(row.get<engine::Button>(choice.button));
        onTap(this, *buttons.back(), [this, &choice] { choose(choice); });
    }
}

void SpecialTaskRewardPanelController::choose(const Choice& choice) {
    // All buttons go dead before anything is granted, so that a further tap cannot take a second
    // reward.
    for (const auto& button : buttons)
        button->setInteractable(false);
    get<engine::Text>("InfoText").setText(localize("1848"));
    child("CollectedPanel").setActive(true);
    // The stamp lands on the row that was taken.
    child("CollectedPanel/Stamp").setWorldPosition(rows->child(choice.row).worldRect().center());

    const std::string rewardName = choice.grant();
    SceneChangeManager::LoadCongratulationScene(CongratulationsInfo{rewardName, choice.amount});

    const TaskType taskType = StoryQuestManager::activeSpecialQuest->questTask.taskType;
    const GameEvent event = taskCompleteEvent(taskType, choice.reportedAs, choice.amount);
    // The grant function doubles as the identity of the choice: only the event for boss money
    // carries the app version.
    EventTrackingBase::TrackAnalyticsEvent(choice.grant == AddBossMoney ? withAppVersion(event) : event);
}

} // namespace game
