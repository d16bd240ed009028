/*
 * Shows the ladder's next stages with their rewards, a live picture of the show fight, and an
 * arrow that points beginners to the fight button. The hub calls refresh() for the stages and
 * CheckForFunFightTutorial() for the arrow, while lateUpdate() renders the picture each frame
 * unless it is covered or the device is too weak. The arrow's state between visits is kept in
 * stored preferences that are used up when read.
 */
#include "game/fightmodes/hub/LadderCard.h"

#include "engine/graphics/Camera.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fight/lineups/FightReward.h"
#include "game/fightmodes/FirstTimeStep.h"
#include "game/fightmodes/hub/StartFightPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/panels/BackStack.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/fight/HubTutorials.h"

namespace game {

namespace {

constexpr int wonStagesShown = 2;

/// Deletes the preference, and tells whether it was there.
bool takeNote(std::string_view key) {
    const bool wasThere = platform::preferences().hasKey(key);
    platform::preferences().deleteKey(key);
    return wasThere;
}

bool isOpenTask(TaskType task) {
    return StoryQuestManager::isThisTaskTypeCurrentlyActive(task) && !StoryQuestManager::IsTaskAlreadyCompleted(task);
}

// Upgrade steps above 1 silence only the task of winning ladder fights. An open task to reach a
// stage asks for the ladder regardless.
bool secondChapterAsksForLadder() {
    const bool isLearningToUpgrade = UpgradeCapoTutorial::getUpgradeTutorialStep() > 1;
    if (StoryQuestManager::chapterCounter != 1) return false;
    return isOpenTask(TaskType::REACH_BULLET_FIGHT_STAGE) ||
           (isOpenTask(TaskType::WIN_FUN_FIGHTS) && !isLearningToUpgrade);
}

bool paysIn(const FightRewardList& rewards, FightReward::FightRewards kind) {
    return std::ranges::count(rewards, kind, &FightReward::fightRewards) > 0;
}

} // namespace

ENGINE_COMPONENT(LadderCard);

void LadderCard::describe(engine::Binding<LadderCard>& bind) {
    ENGINE_BIND(idleFightCamera, focus, picture, arrow, completedSprite, fightSprite);
}

void LadderCard::start() {
    onTap(this, "FightButton", &LadderCard::openStartFightPanel);
}

void LadderCard::lateUpdate() {
    // The weakest devices get the still picture below.
    picture->object().setActive(!SystemSettings::superLowEndDevice);
    // Returning before render() saves drawing the board a second time for a picture that nobody
    // sees.
    if (SystemSettings::superLowEndDevice || isCovered()) return;

    // The camera would scroll along with the card.
    idleFightCamera->object().setWorldPosition(focus);
    picture->setSprite(idleFightCamera->render());
}

bool LadderCard::isCovered() const {
    const engine::Ref<PanelControllerAndroidBackButtonHandler> top = backStack().top();
    // With an empty back stack nothing can cover the card. If the top panel contains the card, as
    // the hub itself does, it is not covered either.
    return top && !object().isWithin(top->object());
}

void LadderCard::openStartFightPanel() {
    arrow->setActive(false);
    reportFirstTime(TutorialStep::FunFightStarted);
    StartFightPanelController::open(FightModes::FunFight);
}

void LadderCard::refresh() {
    get<engine::Text>("LevelText").setText(fmt::format("{} {}", localize("1445"), FightLevelManager::level));
    child("LockedPanel").setActive(StoryQuestManager::chapterCounter == 1 && StoryQuestManager::chapterPoints < 1);

    fillLevelText();
    fillLevelImages();
    ActivateRewardSprites();
}

int LadderCard::firstLevelShown() {
    // At level 7 the slots start at 5, so five of them run to 9. At level 2 the subtraction gives
    // 0 and is raised to 1, which puts the next stage in the second slot. Text, images and rewards
    // all count from here in child order, so they agree for each slot.
    return std::max(1, FightLevelManager::level - wonStagesShown);
}

void LadderCard::fillLevelText() {
    int level = firstLevelShown();
    for (const auto& slot : child("FightStages").children())
        slot->get<engine::Text>("Text").setText(std::to_string(level++));
}

void LadderCard::fillLevelImages() {
    int level = firstLevelShown();
    for (const auto& slot : child("FightStages").children()) {
        slot->get<engine::Image>().setSprite(level < FightLevelManager::level ? completedSprite : fightSprite);
        // Only the slot of the current level gets this marker; those before it have the completed
        // sprite, and those after it the plain fight sprite.
        slot->child("Next").setActive(level == FightLevelManager::level);
        ++level;
    }
}

void LadderCard::ActivateRewardSprites() {
    int level = firstLevelShown();
    for (const auto& slot : child("FightStages").children())
        ActivateRewardSprite(level++, *slot);
}

// At most one kind of marker shows. With neither safe, a boss level gets the double bullets and
// another level the single ones. A golden safe alone, on a level without a boss, lights both mix
// panels. With a mysterious safe, or a boss level that pays a golden one, all four stay off.
void LadderCard::ActivateRewardSprite(int level, const engine::Object& slot) {
    const FightRewardList rewards = FightLevelManager::GetFightRewardsForFunfightLevel(level);
    const bool hasRareSafe = paysIn(rewards, FightReward::FightRewards::GoldenSafe);
    const bool hasLegendarySafe = paysIn(rewards, FightReward::FightRewards::MysteriousSafe);
    const bool hasBoss = FightLevelManager::isLevelBossLevel(level);
    const bool isMix = !hasBoss && hasRareSafe && !hasLegendarySafe;
    slot.child("BulletsPanel").setActive(!hasBoss && !hasRareSafe && !hasLegendarySafe);
    slot.child("MixLegPanel").setActive(isMix);
    slot.child("MixNormalPanel").setActive(isMix);
    slot.child("DoubleBulletPanel").setActive(hasBoss && !hasRareSafe && !hasLegendarySafe);
}

// The order of these rules matters, as each later one overrides the arrow set by those before it:
// first the story's arrow, then the first win, and last the arrow after a defeat or for the second
// chapter's tasks.
void LadderCard::CheckForFunFightTutorial(bool comingFromFight) {
    auto& notes = platform::preferences();
    const bool ownsRareSafe = ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe) > 0;

    // The story's arrow stays for one visit, and only until the first win.
    if (takeNote("TutFightActivated")) arrow->setActive(false);
    const bool isFreshVisit = !comingFromFight && FightLevelManager::currentFightMode != FightModes::FloorFight;
    // takeNote() must stay behind the visit test: && skips it on a return from a fight, so the
    // note survives until a fresh visit. That visit shows the arrow and writes the second note,
    // which the next call takes to hide it again.
    if (isFreshVisit && takeNote("ActivateTutForFunFight")) {
        arrow->setActive(true);
        notes.setInt("TutFightActivated", 1);
    }
    if (FightLevelManager::IsFirstFightWon()) arrow->setActive(false);

    const bool hasJustLost = comingFromFight && takeNote("LostFightAndNeedToPlayFunFight");
    // Runs before the next test, which may switch the arrow straight back on and write the note
    // anew while the chapter still asks for the ladder.
    if (!comingFromFight && !ownsRareSafe && takeNote("ArrowActivatedAfterLostFight")) arrow->setActive(false);
    if (hasJustLost || (!ownsRareSafe && secondChapterAsksForLadder())) {
        arrow->setActive(true);
        notes.setInt("ArrowActivatedAfterLostFight", 1);
    }
}

} // namespace game
