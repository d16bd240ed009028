#pragma once

#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/fighters/CapoFighter.h"
#include "game/fight/rules/Battle.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/story/StoryQuestManager.h"
#include "support/GameTest.h"

namespace game {

/// The real fight scene, with the squad put on the board by code and the hub out of the way.
class FightSceneTest : public support::GameTest {
protected:
    FightSceneTest() {
        open("FightSystemScene");
        CapoManager::setPlayerCapoName("Vito");
        CapoManager::addPlayerCapoToList();
    }

    static FightManager& manager() { return scripts<FightManager>(); }
    static Fighter& fighter(bool friendly, int position) { return manager().slot(friendly, position).fighter(); }

    static void reachChapter(int chapter) {
        TutorialSettings::SetInt("A1", TutorialSettings::finishedStep);
        StoryQuestManager::chapterCounter = chapter;
        StoryQuestManager::saveQuestsToJson();
    }

    static void prepare(FightModes mode) {
        if (const auto hub = engine::findObject("FightMenuPanel(Clone)")) hub->setActive(false);
        manager().resetScene();
        manager().InitBackGround(mode);
        manager().loadNewLevel(mode);
    }

    static void place(Capo capo, int position) {
        const auto display = FighterDisplayController::NewCapo(capo, manager().slot(true, position).object());
        manager().addFriendToCapoField(FightManager::createCapoFighterInstance(capo, display), position);
    }

    static Capo playerWith(double health, double firepower) {
        Capo capo = *CapoManager::getPlayerCapo();
        capo.maxHealth = health;
        capo.firepower = firepower;
        return capo;
    }

    /// The same without the passive ability, so that the fight runs on plain blows alone.
    static Capo plainPlayerWith(double health, double firepower) {
        Capo capo = playerWith(health, firepower);
        capo.passiveAbility.reset();
        return capo;
    }

    /// The player's capo alone, far too strong or far too weak, until that panel shows.
    void fight(bool toWin, std::string_view panel) {
        place(toWin ? playerWith(1e15, 1e15) : playerWith(1, 1), 0);
        manager().startGame(false);
        play("until " + std::string(panel) + "\nwait 0.4");
    }
};

} // namespace game
