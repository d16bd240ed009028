#include "engine/base/Numbers.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Foundation.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/Gangsters.h"
#include "game/minigames/gallery/Health.h"
#include "game/minigames/gallery/MiniGameManager.h"
#include "game/minigames/gallery/Weapons.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// The shooting gallery, played by taps.
class Gallery : public support::GameTest {
protected:
    void SetUp() override {
        platform::preferences().setString("dataPrivacy", "checked");
        open("MiniGame");
        wait(0.5);
    }

    /// Screen pixels of a world point: the world counts up from the lower left corner.
    static std::string at(engine::Vec2 world) {
        return fmt::format("{} {}", engine::roundToInt(world.x), engine::roundToInt(2160 - world.y));
    }

    static std::vector<engine::Ref<Gangster>> gangstersOut() {
        std::vector<engine::Ref<Gangster>> out;
        for (const auto& gangster : engine::scenes().base().holder().findAllInChildren<Gangster>()) {
            if (gangster->_hittable && gangster->object().child("Figure").find<engine::BoxCollider>()->isEnabled())
                out.push_back(gangster);
        }
        return out;
    }

    /// Shoots every gangster that shows himself, for that long.
    void shootFor(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.3) {
            for (const auto& gangster : gangstersOut()) {
                play("tap " + at(gangster->object().child("Figure").worldRect().center()));
                if (MiniGameManager::Instance->gun().ammo().CurrentAmmo() == 0) play("tap ReloadButton\nwait 1.7");
            }
            wait(0.3);
        }
    }

    void startWithFirstWeapon() {
        play(R"(tap FreeStartGameButton
                until ChooseWeaponPanel/Weapons/Viewport/Content/Weapon0/SelectButton
                wait 0.4
                tap Weapon0/SelectButton
                wait 0.4)");
    }
};

TEST_F(Gallery, TheFirstGameIsTheTutorialAndItsKillsScore) {
    startWithFirstWeapon();
    EXPECT_TRUE(MiniGameManager::TutorialActive);
    EXPECT_TRUE(isVisible("TutText_1"));
    play("wait 1");
    shootFor(8);
    EXPECT_GT(MiniGameManager::points, 0);
    EXPECT_GT(MiniGamePersistency::GetInstance().killedEnemies, 0);
    shootFor(40);
    play("until TutorialEndedScreen/StartButton 5");
    EXPECT_EQ(MiniGameManager::points, 0);
    EXPECT_EQ(MiniGameManager::levelStage, 0);
}

} // namespace
} // namespace game
