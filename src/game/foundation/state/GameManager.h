#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/foundation/online/analytics/BossMoneyPurchase.h"
#include "game/foundation/state/Location.h"
#include "game/foundation/state/SceneInfo.h"
#include "game/idle/state/IdleType.h"

#include <map>

namespace game {

/// The state that every screen shares: cash, currencies, statistics and the businesses' records. All of it is
/// class-wide, and every base scene fills it anew from the game save. The component on "Scripts" applies the sound
/// switches and answers the back key while no panel is open.
class GameManager : public engine::Component {
public:
    using Location = game::Location;

    static void describe(engine::Binding<GameManager>& bind);

    // Where the player is

    /// The business that the player works in, or last worked in. Empty until the game save is loaded.
    static const std::string& getActiveSceneId() { return activeSceneId; }
    static void setActiveSceneId(std::string_view sceneId);
    static Location getLocation(std::string_view sceneId) { return locationOf(sceneId); }
    static Location getCurrentLocation() { return locationOf(activeSceneId); }
    /// The last full switch went to a production scene.
    static inline bool& productionSceneOpen = engine::state(false);

    // Cash. Each city has its own; where none is named it is the active business's.

    static IdleNumber getCashMoney(Location location);
    /// The cash that was last paid into or out of.
    static IdleNumber getCashMoney() { return getCashMoney(cashLocation); }
    static void setCashMoney(Location location, IdleNumber money) { cashMoneyDictionary[location] = money; }
    static void setCashToMaxValue();
    /// Left empty: a developer's shortcut that the shipped game does without.
    static void cheatForGameProgress() {}
    static void addCashMoney(IdleNumber money);
    /// Takes nothing when there is not enough.
    static void removeCashMoney(IdleNumber money) { removeCashMoneyInLocation(money, getCurrentLocation()); }
    static void removeCashMoneyInLocation(IdleNumber money, Location location);
    static bool hasEnoughCashMoneyToRemove(IdleNumber needed);
    static bool hasEnoughCashMoneyInLocationToRemove(IdleNumber needed, Location location);
    /// A price that reads like the cash is affordable, even if it is a little higher.
    static bool isEnoughMoneyToRemove(IdleNumber needed, IdleNumber available);

    static IdleNumber getCashMoneyEarnedForLocation(Location location);
    static void setTotalEarnedCashMoney(Location location, IdleNumber money) {
        totalEarnedCashForLocation[location] = money;
    }
    /// Towards the active "earn cash" task.
    static double getRecentlyEarnedCash() { return recentlyEarnedCashMoney; }
    static void setRecentlyEarnedCash(double amount) { recentlyEarnedCashMoney = amount; }
    static void setCurrentlyEarnedCash(IdleNumber added, Location location);

    // Boss money and diamonds. Boss money is rounded to whole units, halves to even.

    static int getBossMoney() { return newBossMoney; }
    /// Whether the whole units hold that much; `setBossMoney` throws for an amount that they do not.
    static bool canHoldBossMoney(double amount);
    static void setBossMoney(double amount);
    static void addBossMoney(double amount);
    static bool hasEnoughBossMoneyToRemove(double needed);
    /// Throws when there is not enough. `track` reports the purchase, and may bring up the one-time offer unless it
    /// pays for a `blockade`.
    static void removeBossMoney(double amount, BossMoneyPurchase purpose, bool track = true, bool blockade = false);
    static void sentBossMoneyPurchaseEvents(int amount, BossMoneyPurchase purpose);

    static int getDiamonds() { return diamonds; }
    static void setDiamonds(int amount) { diamonds = amount; }
    static void addDiamonds(int amount) { diamonds += amount; }
    static void removeDiamonds(int amount) { diamonds -= amount; }
    static bool hasEnoughDiamonds(int needed) { return diamonds >= needed; }

    // The businesses' records

    /// Null if there is none. Good until the next base scene loads.
    static SceneInfo* getSceneInfo(std::string_view sceneId, bool createIfNotAvailable = false);
    static bool isSceneAvailable(std::string_view sceneId) { return getSceneInfo(sceneId) != nullptr; }
    /// With the open business's record brought up to date, as are the rates below.
    static SceneInfos& getSceneInfos();
    static void SetSceneInfos(SceneInfos infos) { sceneInfos = std::move(infos); }
    static void updateCurrentSceneInfo(SceneInfo* sceneInfo = nullptr);
    static IdleNumber getTotalIdleCashOfLocation(Location location);
    static IdleNumber getTotalIdleCashOfCurrentLocation() { return getTotalIdleCashOfLocation(getCurrentLocation()); }
    static IdleNumber getIdleCashForSceneId(std::string_view sceneId);
    static void updateIdleCashValuesForSceneIds(const std::map<std::string, double>& rates);

    /// Takes the super manager off a unit of the event's scene while that is closed: off its first floor, its elevator
    /// or its base.
    static void unassignSuperManagerInEventSceneforIdleType(IdleType idleType);

    static int getIndexOfShownLocation(Location location);
    static bool checkIfPrestigePossibleForSceneId(std::string_view prefix, Location location);
    /// For any business of that city.
    static bool checkOnSceneIdIfPrestigePossible(Location location);

    // Settings, purchases and statistics

    static inline bool& soundOn = engine::state(true);
    static inline bool& musicOn = engine::state(true);
    /// For as long as a video plays.
    static void PauseMusic() { pauseMusic = true; }
    static void ResumeMusic() { pauseMusic = false; }

    static inline bool& allTimeIdleCashBoost = engine::state(false);
    static inline bool& allTimeCashBoost = engine::state(false);
    static inline auto& timeSinceLastFreeSpin = engine::state<std::int64_t>();
    static inline int& eventIndex = engine::state(0);
    static inline int& eventState = engine::state(0);
    /// The event's guide goes on to its next text or lesson.
    static void setNextEventState() { ++eventState; }

    static inline int& fightsWon = engine::state(0);
    static inline int& fightsLost = engine::state(0);
    static inline int& totalFloorsUnlocked = engine::state(0);
    static inline int& miniGameCounter = engine::state(0);
    static inline double& totalMiniGamePoints = engine::state(0.0);
    static inline double& miniGameHighScore = engine::state(0.0);
    /// Keeps the higher score.
    static void SetMiniGameHighscore(double points);
    /// Adds a positive number; any other starts the count again.
    static void setOrAddMiniGameCounter(int games);

    static int GetLoginDays() { return loginDays; }
    static void SetLoginDays(int days) { loginDays = days == 0 ? 1 : days; }
    static std::int64_t GetLoginDate() { return loginDate; }
    /// Zero stands for now.
    static void SetLoginDate(std::int64_t ticks);
    static void CheckIfNewDayStarted();

    static inline int& numberOfNewsfeedMessageSaved = engine::state(0);
    static inline int& numberOfNewsfeedMessageServer = engine::state(0);
    /// Marks the news button while the server has messages that the player has not seen.
    static void setNewsFeedAnimationObjectsState(int numberOnServer);

    // The screen

    /// The canvas of the active scene.
    static engine::Ref<engine::Object> FindCanvasObject();
    static void deactivateWelcomePack();
    static void callStoryMiniGame();
    static void callCompetitiveMiniGame();

private:
    using CashByLocation = std::map<Location, IdleNumber>;

    void onCreate() override;
    void start() override;
    void lateUpdate() override;
    static void goBack();

    static inline auto& activeSceneId = engine::state<std::string>();
    static inline auto& cashMoneyDictionary = engine::state<CashByLocation>();
    static inline auto& totalEarnedCashForLocation = engine::state<CashByLocation>();
    static inline Location& cashLocation = engine::state(Location::Location1);
    static inline auto& recentlyEarnedCashMoney = engine::state<IdleNumber>();
    static inline int& newBossMoney = engine::state(0);
    static inline int& diamonds = engine::state(0);
    static inline auto& sceneInfos = engine::state<SceneInfos>();
    static inline bool& pauseMusic = engine::state(false);
    static inline int& loginDays = engine::state(0);
    static inline auto& loginDate = engine::state<std::int64_t>();
};

} // namespace game
