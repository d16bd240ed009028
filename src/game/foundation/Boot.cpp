#include "game/foundation/Boot.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/scenefile/Translator.h"
#include "game/foundation/panels/BackStack.h"
#include "game/foundation/text/Locale.h"
#include "game/foundation/time/GameClock.h"
#include "game/foundation/util/Taps.h"
#include "platform/desktop/Notifications.h"

namespace game {
namespace {

/// These get every hook before all other components. Whatever comes after `SaveLoadManager` finds the game loaded.
const std::vector<std::string> hookOrder{
    "GameManager",         "ChestManager",       "GameSceneManager",
    "IdleManager",         "SaveLoadManager",    "SuperManagerController",
    "FloorController",     "SceneChangeManager", "InternetConnectionHandler",
    "NotificationManager", "StoryQuestManager",  "PlayerProfileController",
    "GearManager",         "CapoManager",        "VezazController",
    "RacketeeringManager", "EventTrackingBase",
};

} // namespace

void setUp() {
    engine::setTranslator(&Locale::find);
    engine::world().setHookOrder(hookOrder);
    engine::Control::setSoundPlayer(&playSound, &isSound);
    // The reminders are set by the game's clock, so the game's clock says when they are due.
    platform::notifications().takeClock(&GameClock::utcNow);
    backStack();
}

void boot() {
    setUp();
    engine::scenes().loadNow("LogoScene");
}

} // namespace game
