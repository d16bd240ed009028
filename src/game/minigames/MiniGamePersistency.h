#pragma once

#include "engine/base/Record.h"
#include "engine/base/State.h"
#include "game/foundation/state/Location.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/story/TaskType.h"

#include <span>

namespace game {

/// The gallery's file: the cash checkpoints of the first four cities, the timed offer, and the seven lifetime counters
/// of the gallery's quests with the step that each has reached.
struct SavedMiniGameStats {
    int newYorkMiniGameState = 0;
    int chicagoMiniGameState = 0;
    int hollywoodMiniGameState = 0;
    int lasVegasMiniGameState = 0;
    /// UTC, in Unix seconds.
    double timestampSinceLastActivation = 0;
    int indexOfMapIcon = 0;
    bool isMiniGameStateAdjusted = false;
    /// Only carried from one file into the next.
    int highScore = 0;
    int killedEnemies = 0;
    int killedEnemiesQuestStep = 0;
    int FulFilledStages = 0;
    int FulFilledStagesQuestStep = 0;
    int HealthPacks = 0;
    int HealthPackQuestStep = 0;
    int TimePacks = 0;
    int TimePackQuestStep = 0;
    int Revives = 0;
    int ReviveQuestStep = 0;
    int ExtraSeconds = 0;
    int ExtraSecondsQuestStep = 0;
    int SpecialEffects = 0;
    int SpecialEffectQuestStep = 0;

    void savedFields(auto& field) {
        field("newYorkState", newYorkMiniGameState);
        field("chicagoState", chicagoMiniGameState);
        field("hollywoodState", hollywoodMiniGameState);
        field("lasVegasState", lasVegasMiniGameState);
        field("highScore", highScore);
        field("timestampSinceLastAttack", timestampSinceLastActivation);
        field("indexOfMapIcon", indexOfMapIcon);
        // A file from before the checkpoints changed lacks the flag, and migrates once.
        field("isMiniGameStateAdjustedV1251", engine::later(isMiniGameStateAdjusted));
        field("killedEnemies", killedEnemies);
        field("killedEnemiesQuestStep", killedEnemiesQuestStep);
        field("FulFilledStages", FulFilledStages);
        field("FulFilledStagesQuestStep", FulFilledStagesQuestStep);
        field("HealthPacks", HealthPacks);
        field("HealthPackQuestStep", HealthPackQuestStep);
        field("TimePacks", TimePacks);
        field("TimePackQuestStep", TimePackQuestStep);
        field("Revives", Revives);
        field("ReviveQuestStep", ReviveQuestStep);
        field("ExtraSeconds", ExtraSeconds);
        field("ExtraSecondsQuestStep", ExtraSecondsQuestStep);
        field("SpecialEffects", SpecialEffects);
        field("SpecialEffectQuestStep", SpecialEffectQuestStep);
    }
};

/// The gallery's lasting state, read from its file on first use.
class MiniGamePersistency : public SavedMiniGameStats {
public:
    static MiniGamePersistency& GetInstance();

    void loadFromJSON();
    void saveToJSON() const;

    int getMiniGameStateForLocation(Location location) const;
    /// The first city's checkpoint has moved on.
    bool isMiniGamePlayedInAttackModeOnceAlready() const { return newYorkMiniGameState > 0; }
    /// Once for good: each city's state becomes the first checkpoint above its cash rate.
    void adjustMiniGameStateToNewCheckpoints(std::span<const IdleNumber> checkpoints, Location location);
    /// Takes the offer's time once for each window.
    void setNewTimestampSinceLatMiniGameActivation();
    void setIndexOfMapIcon(int index);

    /// 0 for a type that the gallery does not count.
    int getQuestTaskProgress(TaskType type) const;
    int getQuestTaskQuestStep(TaskType type) const;
    /// These add, and do not save.
    void setQuestTaskProgress(TaskType type, int amount);
    void setQuestTaskQuestStep(TaskType type, int amount);

    /// The offer's time was taken in this run of the game.
    bool isTimeStampSet = false;
};

} // namespace game
