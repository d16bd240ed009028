#pragma once

#include "engine/base/DateTime.h"
#include "game/fightmodes/bullets/InstantBullets.h"
#include "game/foundation/state/SceneInfo.h"
#include "game/gear/chests/ChestInfo.h"
#include "game/idle/boosts/InstantCash.h"

#include <algorithm>

namespace game {

/// The game save. Foundation fills in what `GameManager` holds; every other feature adds its own through `SaveHooks`.
struct GameSaveData {
    std::string savedActiveSceneId;
    bool productionSceneOpen = false;
    IdleNumber savedCashMoney;
    IdleNumber savedCashMoneyChicago;
    IdleNumber savedCashMoneyHollywood;
    IdleNumber savedCashMoneyLasVegas;
    IdleNumber savedCashMoneyMiami;
    IdleNumber savedCashMoneyEvent;
    /// The boss money; `savedBossMoney` only tells what a new game began with.
    IdleNumber savedSuperCacheMoney;
    double savedBullets = 0;
    double earnedBulletsForQuest = 0;
    double totalEarnedBullets = 0;
    int savedBossMoney = 0;
    std::vector<BoostInfo> savedAvailableBoostsList;
    std::vector<InstantCash> savedAvailableItemsList;
    std::vector<InstantBullets> savedAvailableBulletItemsList;
    std::vector<BoostInfo> savedRunnableeBoostsList;
    bool savedAllTimeIdleCashBoost = false;
    bool savedAllTimeCashBoost = false;
    bool savedMusicOn = true;
    ChestInfo chestInfo;
    SceneInfos savedSceneInfos;
    std::string ratedGame;
    std::int64_t startWaitTimeForwardBoost = 0;
    double storedBullets = 0;
    /// From when bullets are produced while the player is away.
    std::int64_t savedDateTimeTicks = 0;
    int savedMinutes = 0;
    double bulletProduction = 0;
    int totalFloorsUnlocked = 0;
    std::string savedAppVersion;
    bool savedSoundOn = true;
    std::string savedVersion;
    std::int64_t savedTimeTicks = 0;
    int numberOfMessageSaved = 0;
    int numberOfMessageFromServer = 0;
    double earnedCashForQuest = 0;
    int spinsAvailable = 0;
    std::int64_t timeSinceLastFreeSpin = 0;
    IdleNumber totalEarnedCashMoneyNewYork;
    IdleNumber totalEarnedCashMoneyChicago;
    IdleNumber totalEarnedCashMoneyHollywood;
    IdleNumber totalEarnedCashMoneyLasVegas;
    double totalMiniGamePoints = 0;
    double miniGameHighscore = 0;
    int loginDays = 0;
    std::int64_t lastLoginTime = 0;
    int eventIndex = 0;
    int eventState = 0;
    int savedDiamonds = 0;
    bool eventInitialized = false;
    std::int64_t eventStartTime = 0;
    std::int64_t eventEndTime = 0;
    double savedCapoHP = 0;
    double savedCapoFirePower = 0;
    int fightsLost = 0;
    int fightsWon = 0;
    int newYorkBulletStage = 0;
    int chicagoStage = 0;
    int hollywoodStage = 0;
    int lasVegasStage = 0;
    int miamiStage = 0;

    SAVED_FIELDS(savedActiveSceneId, productionSceneOpen, savedCashMoney, later(savedCashMoneyChicago),
                 savedCashMoneyHollywood, later(savedCashMoneyLasVegas), later(savedCashMoneyMiami),
                 savedCashMoneyEvent, later(savedSuperCacheMoney), savedBullets, earnedBulletsForQuest,
                 totalEarnedBullets, savedBossMoney, savedAvailableBoostsList, savedAvailableItemsList,
                 savedAvailableBulletItemsList, savedRunnableeBoostsList, savedAllTimeIdleCashBoost,
                 savedAllTimeCashBoost, savedMusicOn, chestInfo, savedSceneInfos, ratedGame, startWaitTimeForwardBoost,
                 storedBullets, savedDateTimeTicks, savedMinutes, bulletProduction, totalFloorsUnlocked,
                 savedAppVersion, savedSoundOn, savedVersion, savedTimeTicks, numberOfMessageSaved,
                 numberOfMessageFromServer, earnedCashForQuest, spinsAvailable, timeSinceLastFreeSpin,
                 totalEarnedCashMoneyNewYork, totalEarnedCashMoneyChicago, totalEarnedCashMoneyHollywood,
                 totalEarnedCashMoneyLasVegas, totalMiniGamePoints, miniGameHighscore, loginDays, lastLoginTime,
                 eventIndex, eventState, savedDiamonds, eventInitialized, eventStartTime, eventEndTime, savedCapoHP,
                 savedCapoFirePower, fightsLost, fightsWon, newYorkBulletStage, chicagoStage, hollywoodStage,
                 lasVegasStage, miamiStage)

    /// The fights, and the cash and bullets earned toward a task, are counted from none.
    void afterLoad() {
        fightsLost = std::max(fightsLost, 0);
        fightsWon = std::max(fightsWon, 0);
        earnedCashForQuest = std::max(earnedCashForQuest, 0.0);
        earnedBulletsForQuest = std::max(earnedBulletsForQuest, 0.0);
    }

    static GameSaveData newGame();
    /// Reads a file of any version, and makes up for what older ones lack.
    static GameSaveData fromFile(const engine::Json& json);

    /// Too old to be carried on; the player is offered a fresh start.
    bool isOutdated() const { return savedVersion == "1.0"; }
    /// Takes the running game's values.
    void capture();
    /// Puts its values into the running game.
    void restore() const;
    /// The latest moment that the save knows of: the game's time at its last write. The offline stamp beside it is the
    /// bullets' own, which a new game writes in local time, so it says nothing of when the save was written.
    engine::DateTime latestStamp() const;
};

} // namespace game
