#pragma once

#include "game/foundation/Foundation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/idle/units/MoneyTransportController.h"
#include "support/GameTest.h"

namespace game {

/// A game that is past its first lessons. Hollywood's businesses have no tutorial of their own.
class BusinessTest : public support::GameTest {
protected:
    static constexpr std::string_view normalBusiness = "D3";
    static constexpr std::string_view deliveringBusiness = "B3";

    BusinessTest();

    void enter(std::string_view sceneId = normalBusiness);
    /// Saves, quits, lets that much time pass and opens the same business again.
    void comeBackAfter(double seconds);
    /// Taps the object once it is there, and waits for whatever opens or closes.
    void tap(const std::string& path);
    void watchVideo();

    /// Opens the top floors at once.
    void unlockFloors(int count);
    /// Gives each open unit a manager, for nothing.
    static void staffAll();
    static void setChapter(int chapterCounter);

    static IdleManager& hub() { return *IdleManager::current(); }
    static FloorIdle& floor(int number) { return *hub().getFloorIdle(-number); }
    /// Before any prestige, a later business already makes a multiple of the first one's output.
    static double scale() { return hub().isDeliverMode() ? 3 : 6; }
    static double cash() { return GameManager::getCashMoney(GameManager::getCurrentLocation()); }
    static void setCash(double amount) { GameManager::setCashMoney(GameManager::getCurrentLocation(), amount); }
};

} // namespace game
