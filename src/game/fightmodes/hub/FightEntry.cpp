/*
 * Decides which fight the scene should begin with and carries out the switch from hub to squad
 * selection. Other screens leave their wish in static flags; requestedFight() turns these into one
 * mode, and enterFight() prepares the board for it. A story fight also needs requestStoryFight()
 * beforehand, which sets its flags and the business it is about.
 */
#include "game/fightmodes/hub/FightEntry.h"

#include "engine/graphics/PagesAhead.h"
#include "game/fight/FightManager.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/fightmodes/battlemap/Territory.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/social/league/EventRankingController.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPanelController.h"

namespace game {

namespace {

/// A city's fourteen chapters, by the business that each leads towards.
constexpr std::string_view businessOfChapter = "AAAABBBDDDEEEF";

} // namespace

// The first flag that is set wins, so an attack goes before an event, and a floor fight counts
// only when no flag is set. The flags are read but not cleared here.
std::optional<FightModes> requestedFight() {
    if (CapoAttackController::attackFight) return FightModes::Attack;
    if (EventRankingController::isEventFight) return FightModes::Event;
    if (BattleMapPanelController::prestigeFight) return FightModes::Territory;
    if (StoryQuestPanelController::storyFight) return FightModes::StoryFight;
    if (FightLevelManager::currentFightMode == FightModes::FloorFight) return FightModes::FloorFight;
    return std::nullopt;
}

void enterFight(FightModes mode, int slots) {
    auto& fights = scripts<FightManager>();
    auto& squad = SelectCapoPanelController::inScene();

    fights.resetScene();
    squad.setAvailableCapoSlots(slots, true);
    fights.InitBackGround(mode);
    fights.loadNewLevel(mode);
    fights.setActiveStateForAllFightSlots(true);
    squad.SetCapoList();
    // The board takes the hub's place until the fight is over or the player backs out of it, which is longer than a
    // closed panel's pages wait for it.
    if (const auto hub = FightMenuPanelController::inScene()) {
        // Hidden, not destroyed: comeBack() looks for inactive objects too and switches this same
        // hub on again.
        hub->object().setActive(false);
        engine::pagesAhead().noteCovered(hub->object());
    }
}

void enterFight(FightModes mode) {
    enterFight(mode, static_cast<int>(FightLevelManager::GetEnemyCapos(mode).size()));
}

std::string getSceneIdForChapter(int chapter) {
    const auto index = static_cast<std::size_t>(chapter);
    const std::size_t city = index / businessOfChapter.size();
    // Chapter 16 gives city 1 and letter index 2, an 'A'. A negative chapter, or one past the last
    // city, falls back to the first scene before any table is read.
    if (chapter < 0 || city >= cities.size()) return std::string(firstSceneId);
    return businessId(businessOfChapter.at(index % businessOfChapter.size()), cities.at(city));
}

void requestStoryFight() {
    FightLevelManager::isStoryFight = true;
    StoryQuestPanelController::storyFight = true;
    FightManager::sceneId = getSceneIdForChapter(StoryQuestManager::chapterCounter);
}

} // namespace game
