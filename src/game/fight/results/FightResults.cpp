/*
 * Settles a fight once it is decided. The entry point works out the winner, updates the losing
 * streak, reports to analytics, and then hands over to the win or the loss branch, which grants
 * what is due and puts up one panel chosen by fight mode and tutorial state. The scene reset and
 * the saves come last, inside one save batch. Much of the state is global (mode, level, chapter,
 * preferences), and several steps change what later ones would read, so their order matters. Ties
 * take a separate, much shorter path.
 */
#include "game/fight/results/FightResults.h"

#include "engine/base/Numbers.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightSceneController.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/results/DefeatPanel.h"
#include "game/fight/results/EventResultPanel.h"
#include "game/fight/results/FightReports.h"
#include "game/fight/results/FightRewardPanel.h"
#include "game/fight/results/RaidPanels.h"
#include "game/fight/rules/Battle.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/foundation/time/GameClock.h"
#include "game/foundation/time/StoredTime.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/league/EventRankingController.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/creation/CreateStoryPlayerPanelController.h"

namespace game::FightResults {
namespace {

using platform::preferences;

constexpr int bossMoneyForChapter = 50;
constexpr double bulletsForFirstLoss = 50;
constexpr double productionMinutesForRaid = 5;
constexpr int capoOfferHours = 24;
/// The value of the preference "FirstStart" from then on.
constexpr int firstFightOver = 3;

// Gives back the new panel, so that the caller can fetch its component and fill it in the same
// expression.
engine::Object& show(std::string_view panel) {
    return engine::instantiate(panel, FightSceneController::overlay());
}

bool isCreatingPlayer() {
    return CreateStoryPlayerPanelController::createdPlayer();
}

// True while the player is still being created, or as long as the first scene's tutorial value is
// 0. The answer can change when that state does, so it is asked afresh at each use.
bool isFirstFight() {
    return isCreatingPlayer() || TutorialSettings::GetInt(firstSceneId) == 0;
}

bool isRaidDefence() {
    return FightLevelManager::currentFightMode == FightModes::Attack;
}

// Points at the streak of the current mode, so the caller can reset or raise it in place. Modes
// without a streak, such as raid defence, give null.
int* lostInARowCounter() {
    switch (FightLevelManager::currentFightMode) {
    case FightModes::StoryFight: return &StoryQuestManager::storyFightsLostInARow;
    case FightModes::FunFight: return &StoryQuestManager::funFightsLostInARow;
    case FightModes::Heist: return &StoryQuestManager::heistFightsLostInARow;
    case FightModes::Event: return &StoryQuestManager::eventFightsLostInARow;
    default: return nullptr;
    }
}

void OnEventFightFinished(const Battle& battle, bool won) {
    const CapoFields& enemies = battle.board.getCapoFields(false);
    double total = 0;
    double left = 0;
    for (const auto& field : enemies) {
        total += field->fighter().maxHealth;
        // Health below zero must not offset the survivors: with fighters at -30 and 40, 40 is left
        // and not 10. The sum drives both the score and the life bar.
        left += std::max(field->fighter().currentHealth, 0.0);
    }
    const auto score = EventRankingController::OnEventFightFinished(total, left, won);
    show("RankingResultPanel")
        .get<EventResultPanel>()
        .FillResultPanel({score.points, score.seasonPoints}, won, left, total);
}

void winFloor() {
    // The preference set below makes this report go out once at most, and only for a floor won
    // while the chapter counter is 1.
    if (!preferences().hasKey("UnlockThirdFloor") && StoryQuestManager::chapterCounter == 1) {
        EventTrackingBase::startTutorialEventRequest({TutorialStep::UnlockThirdFloor, std::string(firstSceneId)});
        preferences().setInt("UnlockThirdFloor", 1);
    }
    preferences().setInt("FloorBlockWon", 1);
    show("FloorClaimedVictoryPanel");
}

void openSecondChapter() {
    BulletManager::setBulletProduction();
    BulletManager::enableProduction();
    // The stored time doubles as the mark that the offer has been opened, so its 24 hours are
    // started only once. The shop is saved here because its time stamp has just changed.
    if (const StoredTime capoOfferSeen{"BigCapoOffer"}; !capoOfferSeen.isSet()) {
        capoOfferSeen.setToNow();
        ShopItemsManager::setPackageTimeStamp(GameClock::utcNow().addHours(capoOfferHours), IAPOffers::CapoOffer);
        ShopItemsManager::SaveShopItemsToJSON();
    }
    AttributionStart::sendEvent("Tutorial41", "", "13");
}

void winChapter() {
    StoryQuestManager::progressToNextChapter();
    FightManager::storyFightFinished = true;
    FightLevelManager::isStoryFight = false;
    GameManager::addBossMoney(bossMoneyForChapter);
    // The counter is read after progressToNextChapter, so it is the chapter now entered that is
    // compared, not the one just won.
    if (StoryQuestManager::chapterCounter == 1) openSecondChapter();
}

void winRewards(FightModes mode) {
    // The list is fetched before the level or chapter moves on and before resetData, so it belongs
    // to the fight just won. The same list is granted and then shown.
    const FightRewardList rewards = FightLevelManager::getFightRewards(mode);
    AddFightRewardsToInventory(rewards);
    if (mode == FightModes::FunFight) ++FightLevelManager::level;
    if (mode == FightModes::StoryFight) winChapter();
    FightLevelManager::resetData();

    if (mode == FightModes::FunFight || mode == FightModes::Heist) {
        show(mode == FightModes::Heist ? "VictoryPanel" : "VictoryLoopPanel").get<FightRewardPanel>().fill(rewards);
        return;
    }
    show("TerritoryWonPanel");
}

void winRaidDefence() {
    // Pays five times the current production figure: at 12 that makes 60 bullets. The panel is
    // given the same number that was added.
    const double bullets = productionMinutesForRaid * BulletManager::getBulletProduction();
    BulletManager::AddBullets(bullets);
    show("AttackWonPanel").get<AttackWonPanel>().fill(bullets);
}

void win(const Battle& battle) {
    // Kept in a local because the branches below change global fight data, and the mode is needed
    // again for the ladder report at the end.
    const FightModes mode = FightLevelManager::currentFightMode;
    // Tested before any mode, so a first fight shows the tutorial panel and grants no rewards
    // here. It still counts as a win below.
    if (isFirstFight())
        show("TutorialPanelFightScene");
    else if (isRaidDefence())
        winRaidDefence();
    else if (mode == FightModes::Event)
        OnEventFightFinished(battle, true);
    else if (mode == FightModes::FloorFight)
        winFloor();
    else
        winRewards(mode);

    QuestReport::fightWon();
    if (mode == FightModes::FunFight) QuestReport::ladderFightWon();
    ++GameManager::fightsWon;
}

// consoleForFirstLoss sets the preference to 1, which makes this true for one loss only. Later
// ladder losses get the ordinary defeat panel.
bool isFirstLadderLoss() {
    return FightLevelManager::currentFightMode == FightModes::FunFight && StoryQuestManager::chapterCounter == 1 &&
           preferences().getInt("FunFightTutorial") != 1;
}

void consoleForFirstLoss() {
    AttributionStart::sendEvent("Tutorial37", "", "13");
    BulletManager::AddBullets(bulletsForFirstLoss);
    preferences().setInt("FunFightTutorial", 1);
    show("TutorialPanelDefeatFightScene");
}

// A raid or event loss is handled by its mode even during a first fight. Otherwise a lost first
// fight gets no panel unless it is the first ladder loss, and conclude starts it again after
// saving.
void lose(const Battle& battle) {
    if (isRaidDefence())
        show("AttackLostPanel");
    else if (FightLevelManager::currentFightMode == FightModes::Event)
        OnEventFightFinished(battle, false);
    else if (isFirstLadderLoss())
        consoleForFirstLoss();
    else if (!isFirstFight())
        show("DeathPanel").get<DefeatPanel>().HandleUpgradeButtonsAfterLoss(battle.board.getCapoFields(true));
    ++GameManager::fightsLost;
}

} // namespace

void conclude(FightManager& fightManager) {
    // On weak devices the first fight ends here, won or lost: no panel, counter, report or save
    // from this function, just the move to the first business.
    if ((SystemSettings::lowEndDevice || SystemSettings::superLowEndDevice) && isFirstFight()) return leaveFirstFight();
    if (FightLevelManager::RecentlyPlayedFightModes == FightModes::Test) return;

    const Battle& battle = *fightManager.battle();
    // The winner is dereferenced unchecked, so a fight without one must go to showTie instead.
    const bool won = battle.board.getGameWinningCapo()->isCapoFriendly;
    {
        // What the fight won, and the fight's end, reach the disk together.
        const SaveBatch batch;
        // A loss after two in a row makes 3, and any win sets the streak back to 0. This happens
        // before win() or lose() can alter the fight data that selects the counter.
        if (int* counter = lostInARowCounter()) *counter = won ? 0 : *counter + 1;
        FightReports::trackFightResults(battle, fightManager.getFightId(), won);
        playSound(won ? "win" : "loss");
        if (won)
            win(battle);
        else
            lose(battle);

        // The reset waits until the reports and panels have read the battle, and comes before the
        // saves, so these record the state after it.
        fightManager.resetScene();
        StoryQuestManager::saveQuestsToJson();
        FightSystemPersistency::saveToJson();
        SaveLoadManager::saveGameAndScene();
    }

    // A new player has no hub to go back to.
    if (!won && isFirstFight()) FightSceneController::initFirstFight();
}

void showTie(const Battle& battle) {
    playSound("loss");
    // The tie panel carries the same component as the defeat panel, so it gets the same upgrade
    // buttons.
    show("TiePanel").get<DefeatPanel>().HandleUpgradeButtonsAfterLoss(battle.board.getCapoFields(true));
}

void AddFightRewardsToInventory(const FightRewardList& rewards) {
    using enum FightReward::FightRewards;
    // Rewards are added one by one. A kind that throws leaves the earlier ones of the list added
    // and skips the shop save below.
    for (const auto& [amount, kind] : rewards) {
        switch (kind) {
        case Bullets: BulletManager::AddBullets(amount); break;
        case NormalSafe: ShopItemsManager::addSafe(SafeRarityTypes::NormalSafe, engine::toInt(amount)); break;
        case GoldenSafe: ShopItemsManager::addSafe(SafeRarityTypes::RareSafe, engine::toInt(amount)); break;
        case MysteriousSafe: ShopItemsManager::addSafe(SafeRarityTypes::LegendarySafe, engine::toInt(amount)); break;
        case HeistPoints: HeistManager::addHeistPoints(amount); break;
        // A production rate is no stock to add to, so it is accepted without effect here; the
        // reward panel shows it as an amount per minute.
        case OfflineProduction: break;
        default: throw std::out_of_range("a fight cannot grant " + std::string(engine::enumName(kind)));
        }
    }
    ShopItemsManager::SaveShopItemsToJSON();
}

void leaveFirstFight() {
    // With this flag cleared, isFirstFight depends on the first scene's tutorial value alone.
    CreateStoryPlayerPanelController::setCreatedPlayer(false);
    preferences().setInt("FirstStart", firstFightOver);
    SceneChangeManager::LoadScene(sceneNameOf(firstSceneId));
}

} // namespace game::FightResults
