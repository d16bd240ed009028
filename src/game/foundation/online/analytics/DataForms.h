#pragma once

#include "engine/base/EnumNames.h"
#include "game/foundation/online/analytics/BossMoneyPurchase.h"
#include "game/foundation/online/analytics/TutorialStep.h"

#include <string>
#include <vector>

// What the game tells the analytics client about each kind of event. The player, the session and the times are added
// when the event is sent.

namespace game {

struct TutorialProgressDataForm {
    TutorialStep tutorialStep = TutorialStep::GameStarted;
    std::string scene;
};

struct BossMoneyPurchaseDataForm {
    int amount = 0;
    BossMoneyPurchase bossMoneyPurchase = BossMoneyPurchase::FloorUnlock;
    std::string scene;
};

struct DonBonusDataForm {
    std::string donBonusType;
    bool offerTaken = false;
    bool epicBonus = false;
    float reactionTime = 0;
};

enum class GameProgress { RemovedBlockade, UnlockedLocation, Prestige, UnlockFloor, CollectQuestReward };

struct GameProgressDataForm {
    GameProgress gameProgress = GameProgress::RemovedBlockade;
    std::string scene;
    /// Which one it was: the blockade's number, the floor's index, and so on.
    int specialIndicator = 0;
};

struct RatedGameDataForm {
    std::string rateValue;
};

struct BlockadeRemoverDataForm {
    int blockadeNumber = 0;
    std::string scene;
};

struct RacketeeringDataForm {
    int racketeeringId = 0;
    bool isUserCreatorOfRacketeering = false;
    int duration = 0;
    /// The kind of its first reward.
    engine::EnumName racketeeringRewards;
    engine::EnumName rarityType;
    int amountOfFriendsParticipating = 0;
};

struct InAppPurchase {
    std::string item;
    double price = 0;
    std::string currency;
    int units = 1;
    std::string cartType = "Shop";
};

struct PaymentsDataForm {
    InAppPurchase purchase;
    std::string paymentId;
    std::string transactionId;
    /// Bought from the panel that offered it.
    bool offered = false;
    int storyChapter = 0;
    int lostStoryFights = 0;
    int lostFunFights = 0;
    int lostHeistFights = 0;
    int lostEventFights = 0;
    /// The share of the chapter's tasks that are done.
    float storyQuestsFulfilled = 0;
};

struct SavedSpinReward {
    int round = 0;
    std::string rewardEarned;
};

struct RouletteDataForm {
    int roundsPlayed = 0;
    bool rewardEarned = false;
    std::vector<SavedSpinReward> rewardsEarnedForRounds;
};

/// A fighter at the end of a fight. The defaults are those of an empty slot.
struct FighterEndingStats {
    std::string capoName = "None";
    std::string capoRarityType = "Rare";
    double capoMaxHp = 0;
    double capoCurrentHp = 0;
    /// Of the player's capos only, as is the gear.
    int capoLevel = 0;
    std::vector<std::string> capoGear;
    /// Enemies are reported by this in place of their name.
    bool isBoss = false;
};

struct FightSystemDataForm {
    std::vector<FighterEndingStats> friendlyFighters;
    std::vector<FighterEndingStats> enemyFighters;
    std::string fightId;
    bool fightWon = false;
    int stage = 0;
    std::string battleType;
    int fightRound = 0;
    double totalPointsGenerated = 0;
    int totalAbilitiesUsed = 0;
    int totalPointsUsed = 0;
};

} // namespace game
