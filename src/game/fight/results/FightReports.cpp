/*
 * Turns a battle into analytics events when it starts and when it ends. The start and end events
 * pass through one helper that appends the friendly squad and the app version, and the end adds a
 * detailed request with the state of both sides. The end report reads the global fight mode, level
 * and chapter, so it has to run before the handling of a win moves them on; FightResults::conclude
 * keeps that order.
 */
#include "game/fight/results/FightReports.h"

#include "game/fight/fighters/Fighter.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fight/rules/Battle.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/story/StoryQuestManager.h"
#include "platform/desktop/Device.h"

#include <fmt/format.h>

namespace game::FightReports {
namespace {

// The event is taken by value, so the additions go to a private copy. Parameters are numbered from
// 1 (place 0 becomes capoName1), and a place without a fighter sends an empty name and level 0, so
// the set of keys does not depend on the size of the squad.
void sendWithSquad(GameEvent event, const Battle& battle) {
    const CapoFields& squad = battle.board.getCapoFields(true);
    for (std::size_t place = 0; place < CapoField::perSide; ++place) {
        const Fighter* capo = place < squad.size() ? &squad[place]->fighter() : nullptr;
        event.parameters.emplace_back(fmt::format("capoName{}", place + 1), capo ? capo->capoName : "");
        event.parameters.emplace_back(fmt::format("capoLevel{}", place + 1), capo ? capo->level : 0);
    }
    event.parameters.emplace_back("appVersion", platform::Device::appVersion);
    EventTrackingBase::TrackAnalyticsEvent(event);
}

// Health goes out as the fighter holds it, without the floor at zero that the event score applies.
std::vector<FighterEndingStats> endingStats(const CapoFields& side) {
    std::vector<FighterEndingStats> all;
    for (const auto& field : side) {
        const Fighter& fighter = field->fighter();
        FighterEndingStats& stats = all.emplace_back();
        stats.capoName = fighter.capoName;
        stats.capoRarityType = engine::enumName(fighter.capoRarityType);
        stats.capoMaxHp = fighter.maxHealth;
        stats.capoCurrentHp = fighter.currentHealth;
        stats.capoLevel = fighter.level;
        stats.isBoss = fighter.isCapoBoss();
        for (const auto& card : fighter.equipedGearCards)
            stats.capoGear.push_back(card->cardName);
    }
    return all;
}

} // namespace

void trackFightStart(const Battle& battle) {
    const bool isStory = FightLevelManager::isStoryFight;
    const int stage = isStory ? FightLevelManager::level : StoryQuestManager::chapterCounter;
    sendWithSquad({"gangBattleEnter", {{"battleType", isStory ? "gangWar" : "fightStage"}, {"stage", stage}}}, battle);
}

void trackFightResults(const Battle& battle, const std::string& fightId, bool won) {
    // This return comes before all three reports below, the tutorial one included.
    if (SystemSettings::lowEndDevice || SystemSettings::superLowEndDevice) return;

    const int stage =
        FightLevelManager::isStoryFight ? StoryQuestManager::chapterCounter + 1 : FightLevelManager::level;
    const std::string battleType(engine::enumName(FightLevelManager::currentFightMode));
    sendWithSquad(
        {"gangBattleComplete", {{"battleResult", won ? "win" : "lose"}, {"battleType", battleType}, {"stage", stage}}},
        battle);

    // The stage is sent as 0 until the first scene's tutorial value is above 0, whatever the mode.
    EventTrackingBase::startFightSystemEventRequest({
        .friendlyFighters = endingStats(battle.board.getCapoFields(true)),
        .enemyFighters = endingStats(battle.board.getCapoFields(false)),
        .fightId = fightId,
        .fightWon = won,
        .stage = TutorialSettings::GetInt(firstSceneId) > 0 ? stage : 0,
        .battleType = battleType,
        .fightRound = battle.getAmountOfRounds(),
        .totalPointsGenerated = battle.squad.totalPointsGenerated,
        .totalAbilitiesUsed = battle.squad.totalAbilitiesUsed,
        .totalPointsUsed = battle.squad.totalPointsUsed,
    });

    // The level is still that of the fight just played, because a ladder win raises it only after
    // this call.
    if (FightLevelManager::currentFightMode == FightModes::FunFight && FightLevelManager::level == 1) {
        const TutorialStep step = won ? TutorialStep::FunFightFightWon : TutorialStep::FunFightLost;
        EventTrackingBase::startTutorialEventRequest({step, "FightSystemScene"});
    }
}

} // namespace game::FightReports
