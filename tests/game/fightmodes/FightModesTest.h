#pragma once

#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "support/GameTest.h"

namespace game {

/// A player who is past the first tutorial, with three capos who win the early fights easily.
class FightModesTest : public support::GameTest {
protected:
    static constexpr int strongLevel = 40;

    FightModesTest() {
        open("Scene_A1");
        TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
        // Again, without the first pages of the tutorial that the first opening showed.
        open("Scene_A1");
        platform::preferences().setInt("CapoOfferShown", 1);
        // Otherwise it would cover the screen when boss money is first spent.
        ShopItemsManager::activateOneTimeOffer();
        ShopItemsManager::SaveShopItemsToJSON();
        CapoManager::setPlayerCapoName("Vito");
        CapoManager::addPlayerCapoToList();
        own("Bowler Bob");
        own("Stout Lenny");
        setLevels(strongLevel);
        reachChapter(3);
    }

    static void own(std::string_view name) { CapoManager::grant(CapoCatalogue::find(name)); }

    static void setLevels(int level) {
        for (const CapoPtr& capo : CapoManager::ownedCapoList)
            capo->level = std::min(level, capo->GetCapoMaxLevel(0));
        CapoManager::updatedSavedCapoList();
    }

    static void reachChapter(int chapterCounter, bool withTasksDone = false) {
        StoryQuestManager::chapterCounter = chapterCounter;
        StoryQuestManager::chapterPoints = withTasksDone ? StoryQuestManager::getQuestsInChapter() : 0;
        StoryQuestManager::permanentSkippingStory = true;
        StoryQuestManager::saveQuestsToJson();
    }

    static void reachLadderLevel(int level) {
        FightLevelManager::level = level;
        FightSystemPersistency::saveToJson();
    }

    /// By a full switch, as the player gets there.
    void goTo(const std::string& scene) {
        SceneChangeManager::LoadScene(scene);
        arriveIn(scene);
    }

    void arriveIn(const std::string& scene) {
        play("until-scene " + scene);
        while (SceneChangeManager::isSwitching())
            wait(0.1);
        wait(1);
    }

    void openHub() { goTo("FightSystemScene"); }

    void reopenHub() {
        restart();
        open("FightSystemScene");
        wait(1);
    }

    /// Each is a path, with time for its window to open or close.
    void tap(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths)
            play("tap \"" + std::string(path) + "\"\nwait 0.4");
    }

    void scrollHubDown() { play("wheel 540 900 -20\nwait 1"); }

    /// Places three capos, as far as there is room, and fights until that panel shows.
    void fightUntil(const std::string& resultPanel) {
        tap({"SquadCard[1]/Button", "SquadCard[2]/Button", "SquadCard[3]/Button", "StartButton"});
        play("until " + resultPanel + " 200\nwait 0.6");
    }
};

} // namespace game
