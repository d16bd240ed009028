/*
 * Moves game state between the running game and a `GameSaveData` record. A record starts either
 * with a new game's values or from a parsed file, which is first brought up to the present layout
 * and checked. `restore` pushes it into `GameManager`, and `capture` pulls the current values
 * back. Both walk the same field tables and end with the `SaveHooks`, through which other features
 * handle their own fields.
 */
#include "game/foundation/saves/GameSaveData.h"

#include "engine/base/Numbers.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/time/GameClock.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/desktop/Device.h"

namespace game {
namespace {

constexpr std::string_view currentVersion = "1.2";
constexpr int initialBossMoney = 20;
constexpr double initialCash = 25;
constexpr double cashOfAddedCity = 20;

using AmountField = std::pair<Location, IdleNumber GameSaveData::*>;

// One table serves `capture` and `restore`, so a location listed here is both saved and restored;
// the first one's field carries no city name.
constexpr std::array cashFields{AmountField{Location::Location1, &GameSaveData::savedCashMoney},
                                AmountField{Location::Location2, &GameSaveData::savedCashMoneyChicago},
                                AmountField{Location::Location3, &GameSaveData::savedCashMoneyHollywood},
                                AmountField{Location::Location4, &GameSaveData::savedCashMoneyLasVegas},
                                AmountField{Location::Location5, &GameSaveData::savedCashMoneyMiami},
                                AmountField{Location::EventLocation, &GameSaveData::savedCashMoneyEvent}};

// These totals are kept for four locations; the record has no such field for the fifth or for the
// event.
constexpr std::array earnedFields{AmountField{Location::Location1, &GameSaveData::totalEarnedCashMoneyNewYork},
                                  AmountField{Location::Location2, &GameSaveData::totalEarnedCashMoneyChicago},
                                  AmountField{Location::Location3, &GameSaveData::totalEarnedCashMoneyHollywood},
                                  AmountField{Location::Location4, &GameSaveData::totalEarnedCashMoneyLasVegas}};

/// Pairs each saved value that needs no conversion with the game's.
void forEachPlainValue(auto& save, auto copy) {
    // The callback decides the direction: `capture` assigns the second argument to the first,
    // `restore` the reverse. Since `restore` is const, a callback there that wrote to the record
    // would not compile.
    copy(save.productionSceneOpen, GameManager::productionSceneOpen);
    copy(save.savedAllTimeIdleCashBoost, GameManager::allTimeIdleCashBoost);
    copy(save.savedAllTimeCashBoost, GameManager::allTimeCashBoost);
    copy(save.savedMusicOn, GameManager::musicOn);
    copy(save.savedSoundOn, GameManager::soundOn);
    copy(save.totalFloorsUnlocked, GameManager::totalFloorsUnlocked);
    copy(save.numberOfMessageSaved, GameManager::numberOfNewsfeedMessageSaved);
    copy(save.numberOfMessageFromServer, GameManager::numberOfNewsfeedMessageServer);
    copy(save.timeSinceLastFreeSpin, GameManager::timeSinceLastFreeSpin);
    copy(save.totalMiniGamePoints, GameManager::totalMiniGamePoints);
    copy(save.miniGameHighscore, GameManager::miniGameHighScore);
    copy(save.eventIndex, GameManager::eventIndex);
    copy(save.eventState, GameManager::eventState);
    copy(save.fightsLost, GameManager::fightsLost);
    copy(save.fightsWon, GameManager::fightsWon);
}

} // namespace

GameSaveData GameSaveData::newGame() {
    GameSaveData save;
    save.savedVersion = currentVersion;
    save.savedActiveSceneId = firstSceneId;
    save.savedSceneInfos.emplace_back().SceneId = firstSceneId;
    save.savedCashMoney = save.savedCashMoneyChicago = save.savedCashMoneyHollywood = initialCash;
    save.savedSuperCacheMoney = save.savedBossMoney = initialBossMoney;
    save.savedTimeTicks = GameClock::utcNow().ticks();
    save.savedDateTimeTicks = GameClock::localNow().ticks();
    // Sound, music and the message counts come from the running game, so starting anew keeps them.
    save.savedSoundOn = GameManager::soundOn;
    save.savedMusicOn = GameManager::musicOn;
    save.numberOfMessageSaved = GameManager::numberOfNewsfeedMessageSaved;
    save.numberOfMessageFromServer = GameManager::numberOfNewsfeedMessageServer;
    return save;
}

GameSaveData GameSaveData::fromFile(const engine::Json& json) {
    auto save = engine::fromJson<GameSaveData>(json);
    // The third city was Las Vegas then.
    if (save.savedVersion == "1.1") {
        // The checks below look for keys in the file, not in the record, so this move does not
        // disturb them: a 1.1 file with 500 under Las Vegas ends with 500 for Hollywood and 0 for
        // Las Vegas, and Hollywood is not overwritten afterwards.
        VexLogger::Error("5: savedData.savedVersion = 1.1");
        save.savedCashMoneyHollywood = std::exchange(save.savedCashMoneyLasVegas, 0);
    }
    if (save.savedActiveSceneId.empty()) save.savedActiveSceneId = firstSceneId;

    // A saved zero is a valid amount and must not be topped up, so the file's keys are asked, not
    // the values: a file without Chicago gets 20 there, while one that holds 0 keeps 0.
    if (!json.contains("savedSuperCacheMoney")) save.savedSuperCacheMoney = initialBossMoney;
    if (!json.contains("savedCashMoneyChicago")) save.savedCashMoneyChicago = cashOfAddedCity;
    if (!json.contains("savedCashMoneyLasVegas")) save.savedCashMoneyHollywood = cashOfAddedCity;
    if (!json.contains("savedCashMoneyMiami")) save.savedCashMoneyMiami = cashOfAddedCity;

    // No game saves more than it can hold, so such a file has been damaged.
    if (!GameManager::canHoldBossMoney(save.savedSuperCacheMoney)) {
        // `SaveFiles::readJSon` catches what its callback throws, keeps the file aside and notes
        // it as damaged.
        throw engine::JsonError("/savedSuperCacheMoney: " + engine::numberText(save.savedSuperCacheMoney.getValue()) +
                                " is boss money that the game cannot hold");
    }
    return save;
}

void GameSaveData::capture() {
    savedVersion = currentVersion;
    savedAppVersion = platform::Device::appVersion;
    savedTimeTicks = GameClock::utcNow().ticks();
    savedActiveSceneId = GameSceneManager::GetSceneId();
    savedSceneInfos = GameManager::getSceneInfos();
    savedSuperCacheMoney = GameManager::getBossMoney();
    // The amount lives in `savedSuperCacheMoney`, so this field is zeroed rather than left at a
    // new game's 20.
    savedBossMoney = 0;
    savedDiamonds = GameManager::getDiamonds();
    earnedCashForQuest = GameManager::getRecentlyEarnedCash();
    loginDays = GameManager::GetLoginDays();
    lastLoginTime = GameManager::GetLoginDate();
    for (const auto& [location, field] : cashFields)
        this->*field = GameManager::getCashMoney(location);
    for (const auto& [location, field] : earnedFields)
        this->*field = GameManager::getCashMoneyEarnedForLocation(location);
    forEachPlainValue(*this, [](auto& saved, const auto& running) { saved = running; });

    // The hooks come last and so receive a record whose values above are already current.
    SaveHooks::callAll(&SaveHooks::writeGameSave, *this);
}

engine::DateTime GameSaveData::latestStamp() const {
    // The ticks are tagged UTC because both `newGame` and `capture` take them from `utcNow`.
    return engine::DateTime(savedTimeTicks, engine::DateTime::Kind::Utc);
}

void GameSaveData::restore() const {
    GameManager::setActiveSceneId(savedActiveSceneId);
    GameManager::SetSceneInfos(savedSceneInfos);
    GameManager::setBossMoney(savedSuperCacheMoney);
    GameManager::setDiamonds(savedDiamonds);
    GameManager::setRecentlyEarnedCash(earnedCashForQuest);
    GameManager::SetLoginDays(loginDays);
    GameManager::SetLoginDate(lastLoginTime);
    for (const auto& [location, field] : cashFields)
        GameManager::setCashMoney(location, this->*field);
    for (const auto& [location, field] : earnedFields)
        GameManager::setTotalEarnedCashMoney(location, this->*field);
    forEachPlainValue(*this, [](const auto& saved, auto& running) { running = saved; });

    // By now the values above have been handed to the running game, so the hooks run after them.
    SaveHooks::callAll(&SaveHooks::readGameSave, *this);
}

} // namespace game
