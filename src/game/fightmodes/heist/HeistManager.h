#pragma once

#include "engine/base/Record.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"

#include <vector>

namespace game {

struct EnemyCapo;
struct Heist;

/// The heist's save file.
struct HeistSaveData {
    int heistStage = 0;
    double totalHeistPoints = 0;
    std::int64_t heistDate = 0;
    std::vector<int> itemsBoughtList;
    int currentHeistPoints = 0;
    bool currentHeistState = false;

    SAVED_FIELDS(heistStage, totalHeistPoints, heistDate, itemsBoughtList, currentHeistPoints, currentHeistState)
};

/// The daily heist: twenty fights in a row, which pay the currency of the heist shop. Whoever reaches the last one
/// gets a harder heist from the next day on. The state is class-wide; the component, on the fight scene's "Scripts",
/// loads it and turns the day.
class HeistManager : public engine::Component {
    static inline HeistSaveData& data = engine::state<HeistSaveData>();

public:
    /// The balance that the shop takes from.
    static inline double& totalHeistPoints = data.totalHeistPoints;
    /// Which of the five heists is played, from 0.
    static inline int& totalHeistStage = data.heistStage;
    /// The point that is fought next, from 0. It stays on the last one when that is won.
    static inline int& currentHeistPoints = data.currentHeistPoints;
    static inline bool& currentHeistFinished = data.currentHeistState;
    /// When the running heist began, in UTC ticks.
    static inline std::int64_t& heistDate = data.heistDate;
    /// The shop's slots that were bought during this heist.
    static inline std::vector<int>& itemBoughtList = data.itemsBoughtList;

    static const std::vector<Heist>& GetAllHeists();
    static const std::vector<EnemyCapo>& getHeistCapoList();
    static int getHeistReward();
    static bool isHeistOver();
    static double secondsUntilNextHeist();

    // None of these three saves.
    static void addHeistPoints(double amount) { totalHeistPoints += amount; }
    /// After a win: on to the next point, or the heist is finished.
    static void advance();
    static void startNewHeist();

    static void saveHeist();

private:
    void onCreate() override;
    static void endHeist();
};

} // namespace game
