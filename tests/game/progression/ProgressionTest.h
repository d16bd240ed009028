#pragma once

#include "../fightmodes/FightModesTest.h"

namespace game {

/// A player who knows the map, in the fourth chapter.
class ProgressionTest : public FightModesTest {
protected:
    ProgressionTest() {
        platform::preferences().setInt("FirstStart", 3);
        platform::preferences().setString("dataPrivacy", "checked");
        TutorialSettings::SetInt("MapTutorial", 2);
        TutorialSettings::SetInt("BattleMapIntro", 4);
    }

    static void ownBusinesses(std::initializer_list<std::string_view> ids) {
        for (const std::string_view id : ids)
            GameManager::getSceneInfo(id, true);
        // The bar's own lessons are over at this step.
        TutorialSettings::SetInt("B1", 19);
    }

    static bool isOpen(std::string_view scene) { return engine::scenes().isLoaded(scene); }
};

} // namespace game
