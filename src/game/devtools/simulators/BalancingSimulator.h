#pragma once

#include "engine/core/Component.h"
#include "game/capos/collection/Capo.h"
#include "game/gear/GearCard.h"

#include <map>
#include <vector>

namespace engine {
class Text;
}

namespace game {

struct EnemyCapo;
struct GearPack;
struct UpgradeCapo;
enum class SafeRarityTypes;

/// The balancing simulator: it plays the capo collection of the story chapters a hundred times over, with its own
/// copies of the game's draw and reward rules, and reports how many capos a player owns after each chapter and how
/// close the best five come to the level each chapter asks for. It works on copies of the library's records and never
/// saves.
class test : public engine::Component {
public:
    enum class TimeFactor { weak, normal, strong, verystrong };

    struct FightReward {
        enum class FightRewards { Bullets = 1, GoldenSafe = 3, MysteriousSafe = 4 };
        double amount = 0;
        FightRewards fightRewards = FightRewards::Bullets;
    };

    static constexpr double PercentageOfBulletsWithWeakFactor = 0.23;
    static constexpr double PercentageOfBulletsWithNormalFactor = 0.6;
    static constexpr double PercentageOfBulletsWithStrongFactor = 3.0;
    static constexpr double PercentageOfBulletsWithVeryStrongFactor = 7.0;

    /// The labels of the report.
    void setLabels(engine::Ref<engine::Text> safeLog, engine::Ref<engine::Text> levelLines,
                   engine::Ref<engine::Text> totals);

    void initScene();
    void initTest();
    void simulateChapterOne(int chaptersToSimulate);

    double getBulletReward() const;
    TimeFactor getTimeFactorForChapter() const;
    static double calculateBulletOverTime(double bullets, TimeFactor timeFactor);
    std::vector<FightReward> getFightRewards(bool isStoryFight) const;
    double getFightBulletRewards() const;
    int getFunFightsAmount() const { return chapterCounter < 9 ? 5 : 10; }
    bool isLevelBeforeBossLevel() const;
    static bool isBossLevel(int thisLevel) { return thisLevel % 5 == 0; }
    double getBulletSafeCost() const;
    void OpenGoldenSafe();
    void OpenMysteriousSafe();
    Capo::CapoRarityType GetRarityTypeHardCoded(SafeRarityTypes rarityTypes) const;
    CapoPtr getCapoFromList(Capo::CapoRarityType rarity) const;
    CapoPtr getCapoToCheck(int counter) const;
    bool CheckIfCapoAlreadyOwned(const Capo& capo) const;
    void AddCapoAmount(const Capo& capo);
    void AddNewCapoToOwnedList(const CapoPtr& capo);

    // The operations that the scripted run does not call; the scene has a button for each.
    void OnUpgradeButtonClicked(Capo& capo);
    void upgradeStarCapo(Capo& capo);
    bool hasEnoughCardsToUpgrade(const Capo& capo) const;
    static CapoList premiseFulfilled(const Capo& capo, const CapoList& caposAvailable, const UpgradeCapo& premise);
    CapoList createCloneOfAvailableCapoList() const;
    CapoList getCaposWithAmount() const;
    void openGearPack(GearCard::Rarity rarity);
    void draftCardPack(GearCard::Rarity rarity) { openGearPack(rarity); }
    std::map<GearCard::Rarity, std::vector<GearCard>> draftGearCards(GearCard::Rarity packRarity) const;
    void addNewGearCards(const std::map<GearCard::Rarity, std::vector<GearCard>>& cards);
    void setNewOwnedGearCards(int id, int amount);
    std::shared_ptr<GearCard> getCardfromOwnedList(int id) const;
    static void handleGearPackLevelUp(GearPack& gearPack);
    void onEquipGearButtonClicked(Capo& capo);
    std::vector<std::shared_ptr<GearCard>> getAllUnusedGearCards() const;
    std::vector<std::shared_ptr<GearCard>> getAllUnusedCardsSortedByFactor(GearCard::GearCardType type) const;
    int getCardPacksToOpen() const;
    std::vector<int> getCardPacksIndexes() const;
    GearCard::Rarity getGearPackRarity(int index) const { return gearPackRarities.at(static_cast<std::size_t>(index)); }
    static Capo::CapoRarityType getRandomCapoCardRarityType(int chestRarityType);
    std::string getEndResult();
    std::string compareLevels();
    std::string getCapoStats() const;
    static double getEnemyCapoFirePower(int counter);
    static double getEnemyCapoHp(int counter);
    static void LoadValuesFromCsv();

    /// The pools, the collection and the counters, for a developer's look and for tests.
    const CapoList& owned() const { return ownedCapos; }
    const std::vector<std::shared_ptr<GearCard>>& gearCards() const { return ownedGearCards; }
    int& chapter() { return chapterCounter; }
    int& fightLevel() { return funFightLevel; }
    double& bulletsHeld() { return bullets; }

    static inline auto& factorsForPassiveAbilities = engine::state<std::vector<double>>();

private:
    void start() override;
    engine::Routine run();
    void readTables();
    void buildPools();
    void creditRewards(const std::vector<FightReward>& rewards);
    void openAllSafes();
    void convertSpareEpicCards();
    void buyBulletSafeIfRich();
    void sortOwnedCapos();
    /// Legendary capos and a strong enough player among the best five: how many, and their mean level.
    std::pair<int, int> legendaryGradeOfBestFive() const;
    void countLevelStatistics(int meanLevel);
    void writeFinalReport();
    void giveCapo(const CapoPtr& capo);
    CapoPtr firstNotOwned(Capo::CapoRarityType rarity) const;
    CapoPtr libraryCapo(const std::string& name) const;

    CapoList commonCapos;
    CapoList rareCapos;
    CapoList legendaryCapos;
    engine::Ref<engine::Text> testte;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Text> totalResultText;
    CapoList ownedCapos;
    CapoPtr playerCapo;
    int legendarySafeCounter = 0;
    int bulletSafeCounter = 0;
    int bulletSafesBought = 0;
    int chapterCounter = 3;
    int countedChapters = 0;
    int funFightLevel = 1;
    double bullets = 0;
    double legendarySafes = 0;
    double totalLegendarySafes = 0;
    double totalRareSafes = 0;
    double RareSafes = 0;
    CapoList caposToUpgrade;
    std::vector<double> funFightRewards;
    std::vector<std::vector<int>> averageCapoLevels;
    std::vector<GearCard::Rarity> gearPackRarities;
    std::vector<int> gearPackLevelNeeded;
    std::vector<int> averagelegendarylevel;
    CapoList allCapoList;
    int result1Counter = 0;
    int result2Counter = 0;
    /// By chapter bucket, 0 to 4: the share in this try, and the sum of the shares of all tries.
    std::array<double, 5> totalResultCounters{};
    std::array<double, 5> totalTotalResultCounters{};
    std::vector<double> bulletQuestsReward;
    std::vector<std::shared_ptr<GearCard>> ownedGearCards;
    int tries = 100;
    std::vector<int> legendaryCounters{0, 0, 0};
    std::map<int, int> totalOwnedCapoCounter;
    /// The game's first-capo preference, read once and then kept here: the simulator must not give it away.
    bool firstCapoGiven = false;
    std::string safeLog;
};

/// Puts the simulator on its object: a scene file cannot name it, as its name is written small.
class BalancingSimulatorHost : public engine::Component {
public:
    static void describe(engine::Binding<BalancingSimulatorHost>& bind);

    // The simulator's further operations, one button each, on the best capo of the collection that the run left.
    void levelUpBestCapo();
    void starUpBestCapo();
    void openPack(GearCard::Rarity rarity);
    void equipBestCapo();
    void showPacksOfChapter();
    void drawCardFromNormalSafe();
    void showEndResult();
    void showLevelComparison();
    void showCapoStats();
    void showEnemyTotals();
    void loadPassiveScaling();

private:
    void onCreate() override;
    test& simulator() const;
    /// Nothing before the run has given the simulator a capo, which the output says.
    Capo* bestCapo();
    void show(const std::string& text);

    engine::Ref<engine::Text> operationsText;

    engine::Ref<engine::Text> testte;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Text> totalResultText;
};

} // namespace game
