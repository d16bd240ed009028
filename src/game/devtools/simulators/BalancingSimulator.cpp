/*
 * Plays the story's chapters over and over with random draws, to show how strong a player's capos
 * become at the given rewards and safe odds. The host adds the `test` component and hands it the
 * labels. `test` waits for the capo library, loads tables and pools once, then runs each attempt
 * through `initTest` and `simulateChapterOne`. Within a chapter, rewards fill the stocks of
 * bullets and safes, the safes turn into capos, and the best five are measured. Sums grow across
 * the attempts and are divided by their number only in `writeFinalReport`. Most helpers read
 * `chapterCounter` and `funFightLevel` instead of taking arguments, so these must be right before
 * a call.
 */
#include "game/devtools/simulators/BalancingSimulator.h"

#include "engine/Engine.h"
#include "engine/base/CsvTable.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Text.h"
#include "engine/scenefile/Assets.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/safes/SafeRarityTypes.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/simulators/Draws.h"
#include "game/devtools/simulators/SimulatorReport.h"
#include "game/foundation/util/VexLogger.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuest.h"
#include "platform/files/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

namespace {

using Rarity = Capo::CapoRarityType;
using Reward = test::FightReward::FightRewards;

// The simulation starts here, and the chapter tables start here too: their row 0 belongs to
// chapter 3, which is why this number is taken off before a lookup.
constexpr int firstChapter = 3;
// Earlier chapters are played but left out of the level statistics.
constexpr int firstCountedChapter = 19;
constexpr int guaranteedLegendaryAfter = 10;
// Up to and including this many owned capos, a safe prefers a capo that is still missing.
constexpr int smallestCollection = 4;
constexpr double bulletSafeBasePrice = 2000000;
constexpr double bulletSafePriceGrowth = 1.5;
// The player's own capo counts among the legendary ones only from this level on.
constexpr int leastPlayerLevelThatCounts = 40;
constexpr float nearTargetShare = 0.9F;
constexpr std::array bucketLabels{"\n0-30: ", "\n31-40: ", "\n41-50: ", "\n51-60: ", "\n61-71: "};

bool isLegendaryGrade(Rarity rarity) {
    return rarity == Rarity::Legendary || rarity == Rarity::Player;
}

/// The bucket of the level statistics that a chapter belongs to.
std::size_t bucketOf(int chapter) {
    if (chapter <= 30) return 0;
    if (chapter <= 41) return 1;
    if (chapter <= 51) return 2;
    if (chapter <= 61) return 3;
    return 4;
}

bool isAmong(int chapter, std::initializer_list<int> chapters) {
    return std::ranges::find(chapters, chapter) != chapters.end();
}

// Both ends of a range belong to it: {38, 41} holds 38, 39, 40 and 41.
bool isInRanges(int chapter, std::initializer_list<std::pair<int, int>> ranges) {
    return std::ranges::any_of(ranges,
                               [chapter](auto range) { return range.first <= chapter && chapter <= range.second; });
}

} // namespace

ENGINE_COMPONENT(test);
ENGINE_COMPONENT(BalancingSimulatorHost);

void BalancingSimulatorHost::describe(engine::Binding<BalancingSimulatorHost>& bind) {
    ENGINE_BIND(testte, resultText, totalResultText, operationsText, levelUpBestCapo, starUpBestCapo, openPack,
                equipBestCapo, showPacksOfChapter, drawCardFromNormalSafe, showEndResult, showLevelComparison,
                showCapoStats, showEnemyTotals, loadPassiveScaling);
}

void BalancingSimulatorHost::onCreate() {
    // The labels are handed over as soon as the component is added, because its report is written
    // to them later.
    object().add<test>().setLabels(testte, resultText, totalResultText);
}

void test::setLabels(engine::Ref<engine::Text> safeLog, engine::Ref<engine::Text> levelLines,
                     engine::Ref<engine::Text> totals) {
    testte = std::move(safeLog);
    resultText = std::move(levelLines);
    totalResultText = std::move(totals);
}

void test::start() {
    runUntilDestroyed(run());
}

engine::Routine test::run() {
    // The library may still be loading when the scene starts, and the pools copied from an empty
    // one would have nothing to draw. The check is repeated once a frame.
    while (CapoManager::GetAllCapoList().empty())
        co_await engine::nextFrame();
    initScene();
}

void test::initScene() {
    // Read once for the whole run. A saved game that already has its first capo skips the special
    // choice in `OpenGoldenSafe`.
    firstCapoGiven = platform::preferences().hasKey("FirstCapo");
    // The tables and pools are appended to and never cleared, so they are loaded once, outside the
    // loop.
    readTables();
    buildPools();
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Has to come before the resets below: it opens two golden safes that were never credited,
        // and each opening takes one from `RareSafes`. Setting the stocks to 0 afterwards removes
        // that debt.
        initTest();
        chapterCounter = firstChapter;
        countedChapters = 0;
        result1Counter = 0;
        result2Counter = 0;
        // Fight levels count from 1, and `getFightBulletRewards` takes 1 off for its index.
        funFightLevel = 1;
        RareSafes = 0;
        bullets = 0;
        legendarySafes = 0;
        // The last chapter is an end that isn't played itself.
        simulateChapterOne(DevTools::lastChapter);
    }
    writeFinalReport();
}

void test::readTables() {
    for (const engine::CsvRow& row : engine::readTable("devtools/ChapterExport.csv")) {
        // The third of these numbers is the target that `countLevelStatistics` compares with.
        averageCapoLevels.push_back({row.integer(1), row.integer(2), row.integer(3)});
        averagelegendarylevel.push_back(row.integer(3));
    }
    for (const engine::CsvRow& row : engine::readTable("fight/FunFightsExport.csv"))
        funFightRewards.push_back(row.number(3));
    for (const engine::CsvRow& row : engine::readTable("story/RewardsExport.csv"))
        bulletQuestsReward.push_back(row.number(0));
    for (const engine::CsvRow& row : engine::readTable("devtools/CardPackAtLevelExport.csv")) {
        gearPackLevelNeeded.push_back(engine::toInt(engine::roundEven(row.number(0), 0)));
        const std::string_view word = engine::trim(row.text(1));
        // A word that is none of these three, an empty one included, counts as Common.
        const auto rarity = word == "Rare"        ? GearCard::Rarity::Rare
                            : word == "Epic"      ? GearCard::Rarity::Epic
                            : word == "Legendary" ? GearCard::Rarity::Legendary
                                                  : GearCard::Rarity::Common;
        gearPackRarities.push_back(rarity);
    }
}

void test::buildPools() {
    // Copies, so that the game's own records stay as they are.
    for (const CapoPtr& capo : CapoManager::GetAllCapoList())
        allCapoList.push_back(std::make_shared<Capo>(*capo));
    // The pools point to the same records as `allCapoList`. A level or amount changed through one
    // list shows in all of them. The pool names lie one grade below the rarity they hold:
    // `commonCapos` has the Rare ones and `rareCapos` the Epic ones.
    for (const CapoPtr& capo : allCapoList) {
        if (capo->capoRarityType == Rarity::Rare) commonCapos.push_back(capo);
        if (capo->capoRarityType == Rarity::Epic) rareCapos.push_back(capo);
        if (isLegendaryGrade(capo->capoRarityType)) legendaryCapos.push_back(capo);
    }
    // A copy of its own, outside `allCapoList`, so no safe draws this record.
    playerCapo = std::make_shared<Capo>(*CapoManager::getPlayerCapo());
}

void test::initTest() {
    ownedCapos.clear();
    ownedGearCards.clear();
    caposToUpgrade.clear();
    // The player goes in first and new capos are appended, so position 0 is still the player when
    // the level is set below. Sorting happens only later, in the chapters.
    ownedCapos.push_back(playerCapo);
    OpenGoldenSafe();
    ownedCapos[0]->level = 5;
    OpenGoldenSafe();
}

void test::simulateChapterOne(int chaptersToSimulate) {
    // `chapter` indexes the quests and the sums, while the helpers read `chapterCounter`. Both
    // start at 3 and go up by one in each round, and they must stay in step.
    for (int chapter = firstChapter; chapter < chaptersToSimulate; ++chapter) {
        double questBullets = 0;
        // A lookup with `find` lets a chapter without quests pass with an empty list, where `at`
        // would throw.
        const auto quests = StoryQuest::chapterDictionary.find(chapter);
        for (const QuestTask& quest :
             quests != StoryQuest::chapterDictionary.end() ? quests->second : std::vector<QuestTask>{}) {
            using Kind = QuestTask::QuestRewardType;
            // The bullets of a quest come from the chapter's row of the table and not from the
            // quest's own amount. They are also summed apart, as the base for the bullets earned
            // over time.
            if (quest.rewardType == Kind::Bullets) {
                bullets += getBulletReward();
                questBullets += getBulletReward();
            } else if (quest.rewardType == Kind::GoldenSafe) {
                creditRewards({{quest.amount, Reward::GoldenSafe}});
            } else if (quest.rewardType == Kind::MysteriousSafe) {
                creditRewards({{quest.amount, Reward::MysteriousSafe}});
            }
        }
        bullets += calculateBulletOverTime(questBullets, getTimeFactorForChapter());

        for (int fight = getFunFightsAmount(); fight > 0; --fight) {
            // The rewards are taken before the level goes up, because they depend on the level of
            // the fight just played.
            const std::vector<FightReward> rewards = getFightRewards(false);
            ++funFightLevel;
            creditRewards(rewards);
        }
        // The bullets of the quests, of the time and of the fights are all in by now, so they
        // count towards the price.
        buyBulletSafeIfRich();
        openAllSafes();
        // Runs after the safes are opened, so the duplicates just drawn can be exchanged as well.
        convertSpareEpicCards();
        // The story fight closes the chapter. Its safes are opened at once, so they still count in
        // this chapter's figures.
        creditRewards(getFightRewards(true));
        openAllSafes();

        // `legendaryGradeOfBestFive` looks at the first five positions only, so the sorting has to
        // come first.
        sortOwnedCapos();
        const auto [legendaries, meanLevel] = legendaryGradeOfBestFive();
        countLevelStatistics(meanLevel);
        // The vector is indexed by chapter and grows with zeros as needed. Later attempts add to
        // the same places.
        if (legendaryCounters.size() <= static_cast<std::size_t>(chapter))
            legendaryCounters.resize(static_cast<std::size_t>(chapter) + 1);
        legendaryCounters[static_cast<std::size_t>(chapter)] += legendaries;

        safeLog += fmt::format("Chapter:\n{}Legendary Safes :{}\nRare Safes :{}\n\n", chapterCounter,
                               totalLegendarySafes, totalRareSafes);
        // These two serve the log of a single chapter, unlike `RareSafes` and `legendarySafes`,
        // which are the stocks still to be opened.
        totalLegendarySafes = 0;
        totalRareSafes = 0;
        ++chapterCounter;
        // A sum over all attempts, turned into a mean in the report.
        totalOwnedCapoCounter[chapter] += static_cast<int>(ownedCapos.size());
    }
    for (std::size_t bucket = 0; bucket < totalResultCounters.size(); ++bucket)
        totalTotalResultCounters[bucket] += totalResultCounters[bucket];
}

// Books rewards into the stocks without opening anything. Safes are counted twice: once as stock
// and once for the chapter's log.
void test::creditRewards(const std::vector<FightReward>& rewards) {
    for (const FightReward& reward : rewards) {
        if (reward.fightRewards == Reward::Bullets) bullets += reward.amount;
        if (reward.fightRewards == Reward::GoldenSafe) {
            RareSafes += reward.amount;
            totalRareSafes += reward.amount;
        }
        if (reward.fightRewards == Reward::MysteriousSafe) {
            legendarySafes += reward.amount;
            totalLegendarySafes += reward.amount;
        }
    }
}

void test::openAllSafes() {
    // Each opening takes one off the stock, which is what ends the loop.
    while (RareSafes > 0)
        OpenGoldenSafe();
    while (legendarySafes > 0)
        OpenMysteriousSafe();
}

void test::convertSpareEpicCards() {
    // The capos are gathered in a list of their own, because opening a safe may append to
    // `ownedCapos` and would break a loop running over it.
    CapoList epics;
    std::ranges::copy_if(ownedCapos, std::back_inserter(epics), [](const CapoPtr& capo) {
        return capo->capoRarityType == Rarity::Epic && capo->amount >= 10;
    });
    for (const CapoPtr& capo : epics) {
        // Ten duplicates pay for one safe: an amount of 23 opens two and leaves 3. The amount is
        // read again each time, so a duplicate drawn from such a safe counts too.
        while (capo->amount > 9) {
            OpenMysteriousSafe();
            capo->amount -= 10;
        }
    }
}

void test::buyBulletSafeIfRich() {
    const double price = getBulletSafeCost();
    // Bullets equal to the price don't buy yet. At most one safe is bought per call, however many
    // bullets there are.
    if (bullets <= price) return;
    bullets -= price;
    // This counter goes back to 0 with the guaranteed Legendary, while `bulletSafesBought` goes on
    // rising and drives the price.
    ++bulletSafeCounter;
    ++bulletSafesBought;
    totalLegendarySafes += 1;
    OpenMysteriousSafe();
}

void test::sortOwnedCapos() {
    std::ranges::stable_sort(ownedCapos, [](const CapoPtr& left, const CapoPtr& right) {
        // Rarity comes before strength: a weak capo of a higher grade stands ahead of a strong one
        // of a lower grade. Fighting power decides only within a grade.
        if (left->capoRarityType != right->capoRarityType) return left->capoRarityType > right->capoRarityType;
        return left->GetCapoFightingPower(true) > right->GetCapoFightingPower(true);
    });
}

std::pair<int, int> test::legendaryGradeOfBestFive() const {
    int count = 0;
    int levels = 0;
    // There may be fewer than five capos, and then all of them are looked at.
    const std::size_t best = std::min<std::size_t>(5, ownedCapos.size());
    for (std::size_t position = 0; position < best; ++position) {
        const Capo& capo = *ownedCapos[position];
        const bool counts = capo.capoRarityType == Rarity::Legendary ||
                            (capo.capoRarityType == Rarity::Player && capo.level >= leastPlayerLevelThatCounts);
        if (!counts) continue;
        ++count;
        levels += capo.level;
    }
    // The mean is cut to a whole number: levels 30, 20 and 15 give 65 / 3 = 21. With none that
    // counts, both numbers are 0 and nothing is divided by zero.
    return {count, count > 0 ? levels / count : 0};
}

void test::countLevelStatistics(int meanLevel) {
    // Chapter 3 reads row 0. A chapter beyond the end of the table makes `at` throw.
    const int target = averageCapoLevels.at(static_cast<std::size_t>(chapterCounter - firstChapter)).at(2);
    if (chapterCounter >= firstCountedChapter) {
        if (meanLevel > target) ++result1Counter;
        // For a target of 50 the line lies at about 45: a mean of 46 counts here, though it misses
        // the full target above.
        if (static_cast<float>(target) * nearTargetShare < static_cast<float>(meanLevel)) ++result2Counter;
        ++countedChapters;
    }
    // Before chapter 19 nothing has been counted and the division would be by zero. Later the
    // bucket is overwritten chapter by chapter, so it ends with the share reached at its last
    // chapter, counted from chapter 19 on: 6 hits in 10 chapters give 0.6.
    if (countedChapters > 0)
        totalResultCounters.at(bucketOf(chapterCounter)) =
            static_cast<float>(result2Counter) / static_cast<float>(countedChapters);
}

void test::writeFinalReport() {
    std::string owned;
    // The sum is made a double before the division, so the mean keeps its fraction.
    for (const auto& [chapter, total] : totalOwnedCapoCounter)
        owned += fmt::format("{}\n", static_cast<double>(total) / tries);
    VexLogger::Info(owned);

    std::string totals;
    // The bucket holds the shares of all attempts added up. With 10 attempts, a sum of 4 gives 0.4
    // and prints as 40%.
    for (std::size_t bucket = 0; bucket < bucketLabels.size(); ++bucket)
        totals += fmt::format("{}{}%", bucketLabels.at(bucket), totalTotalResultCounters.at(bucket) / tries * 100);
    for (std::size_t chapter = 0; chapter < legendaryCounters.size(); ++chapter)
        safeLog += fmt::format("\nChapter {}: {}", chapter + 1,
                               static_cast<float>(legendaryCounters[chapter]) / static_cast<float>(tries));

    // The labels are optional, and the published report is written with or without them.
    if (testte) testte->setText(safeLog);
    if (totalResultText) totalResultText->setText(totalResultText->text() + totals);
    SimulatorReport::publish({safeLog, resultText ? resultText->text() : "", totals, owned});
}

double test::getBulletReward() const {
    return bulletQuestsReward.at(static_cast<std::size_t>(chapterCounter - firstChapter));
}

test::TimeFactor test::getTimeFactorForChapter() const {
    const int chapter = chapterCounter;
    // The four groups are fixed lists of chapters. One that is in none of them falls through to
    // normal.
    if (isAmong(chapter, {6, 9, 20, 23, 32, 35, 45, 61})) return TimeFactor::weak;
    if (isAmong(chapter, {7, 33, 46, 48, 54, 63}) || isInRanges(chapter, {{38, 41}, {43, 44}, {50, 51}, {57, 58}}))
        return TimeFactor::strong;
    if (isAmong(chapter, {24, 26, 42, 49, 62}) || isInRanges(chapter, {{36, 37}, {55, 56}, {59, 60}, {64, 65}}))
        return TimeFactor::verystrong;
    return TimeFactor::normal;
}

double test::calculateBulletOverTime(double bullets, TimeFactor timeFactor) {
    switch (timeFactor) {
    case TimeFactor::weak: return bullets * PercentageOfBulletsWithWeakFactor;
    case TimeFactor::normal: return bullets * PercentageOfBulletsWithNormalFactor;
    case TimeFactor::strong: return bullets * PercentageOfBulletsWithStrongFactor;
    case TimeFactor::verystrong: return bullets * PercentageOfBulletsWithVeryStrongFactor;
    }
    // Reached only by a value that is none of the four enumerators.
    throw std::out_of_range("timeFactor");
}

std::vector<test::FightReward> test::getFightRewards(bool isStoryFight) const {
    const int chapter = chapterCounter;
    if (isStoryFight) {
        // These three chapters have to be tested before the general rule, which would give them a
        // golden safe. From chapter 25 on there are two mysterious safes.
        if (isAmong(chapter, {7, 10, 13})) return {{1, Reward::MysteriousSafe}};
        if (chapter >= 25) return {{2, Reward::MysteriousSafe}};
        return {{1, Reward::GoldenSafe}};
    }
    // The fight just before a boss brings a safe on top of its bullets, golden up to chapter 14
    // and mysterious from 15. A boss fight brings no safe but twice the bullets.
    if (isLevelBeforeBossLevel())
        return {{getFightBulletRewards(), Reward::Bullets},
                {1, chapter >= 15 ? Reward::MysteriousSafe : Reward::GoldenSafe}};
    const double doubled = isBossLevel(funFightLevel) ? 2 : 1;
    return {{getFightBulletRewards() * doubled, Reward::Bullets}};
}

double test::getFightBulletRewards() const {
    // Level 1 reads row 0. A level beyond the table makes `at` throw.
    const double reward = funFightRewards.at(static_cast<std::size_t>(funFightLevel - 1));
    // The shop's real purchase flag is read here, so the result depends on the state of the
    // running game.
    return ShopItemsManager::doubleBullets ? reward * 2 : reward;
}

bool test::isLevelBeforeBossLevel() const {
    const bool early = chapterCounter < 10;
    // Before chapter 10 this holds for levels 4, 9 and 14, where level + 1 divides by 5. Later it
    // holds for levels such as 44 and 54, where 44 - 34 = 10 divides by 10.
    const int level = early ? funFightLevel + 1 : funFightLevel - 34;
    return level % (early ? 5 : 10) == 0;
}

double test::getBulletSafeCost() const {
    // The first safe costs 2000000, the second 3000000 and the third 4500000.
    return bulletSafeBasePrice * std::pow(bulletSafePriceGrowth, bulletSafesBought);
}

void test::OpenGoldenSafe() {
    --RareSafes;
    const double draw = drawPercent();
    // The limits add up: 88 percent Rare, the next 11 Epic and the rest Legendary. A draw of 95
    // gives Epic.
    Rarity rarity = draw <= 88 ? Rarity::Rare : draw <= 99 ? Rarity::Epic : Rarity::Legendary;
    // In these chapters the collection and the chapter decide, and the draw is dropped.
    if (chapterCounter >= 4 && chapterCounter <= 15) rarity = GetRarityTypeHardCoded(SafeRarityTypes::RareSafe);

    CapoPtr capo = getCapoFromList(rarity);
    if (ownedCapos.size() <= smallestCollection) {
        // A small collection gets the first missing Rare capo in library order, whatever the
        // rarity drawn. If none is missing, the drawn capo stays.
        if (CapoPtr first = firstNotOwned(Rarity::Rare)) capo = std::move(first);
    }
    // Comes last, so it overrides both choices above. The flag isn't cleared between attempts, so
    // this happens once in a run at most.
    if (!firstCapoGiven) {
        const Capo::CapoClass playerClass = CapoManager::getPlayerClass();
        const auto other = std::ranges::find_if(allCapoList, [playerClass](const CapoPtr& candidate) {
            return candidate->capoRarityType == Rarity::Rare && candidate->capoClass != playerClass;
        });
        if (other != allCapoList.end()) capo = *other;
        firstCapoGiven = true;
    }
    giveCapo(capo);
}

void test::OpenMysteriousSafe() {
    ++legendarySafeCounter;
    --legendarySafes;
    const double draw = drawPercent();
    Rarity rarity = draw <= 0 ? Rarity::Rare : draw <= 84 ? Rarity::Epic : Rarity::Legendary;
    if (chapterCounter >= 4 && chapterCounter <= 15) rarity = GetRarityTypeHardCoded(SafeRarityTypes::LegendarySafe);
    // Every tenth mysterious safe is Legendary for certain. The check follows the fixed chapters
    // and overrides their answer.
    if (legendarySafeCounter == guaranteedLegendaryAfter) {
        rarity = Rarity::Legendary;
        legendarySafeCounter = 0;
    }
    // Safes bought with bullets have a guarantee of their own: the tenth purchase, counted apart
    // from the safes won.
    if (bulletSafeCounter == guaranteedLegendaryAfter) {
        rarity = Rarity::Legendary;
        bulletSafeCounter = 0;
    }

    CapoPtr capo = getCapoFromList(rarity);
    if (ownedCapos.size() <= smallestCollection) {
        CapoList missing;
        std::ranges::copy_if(allCapoList, std::back_inserter(missing),
                             [this](const CapoPtr& candidate) { return !CheckIfCapoAlreadyOwned(*candidate); });
        // Unlike the golden safe, this one picks at random among all missing capos of any rarity.
        if (!missing.empty()) capo = missing.at(engine::random().index(missing.size()));
    }
    if (chapterCounter >= 4) {
        for (int named = 0; named < 3; ++named) {
            // The loop runs through all three without stopping, so the last missing one wins: with
            // the first and third missing, the third is given. This overrides every earlier
            // choice, a guaranteed Legendary included.
            const CapoPtr candidate = getCapoToCheck(named);
            if (!CheckIfCapoAlreadyOwned(*candidate)) capo = candidate;
        }
    }
    giveCapo(capo);
}

void test::giveCapo(const CapoPtr& capo) {
    if (CheckIfCapoAlreadyOwned(*capo))
        AddCapoAmount(*capo);
    else
        AddNewCapoToOwnedList(capo);
}

CapoPtr test::firstNotOwned(Rarity rarity) const {
    const auto found = std::ranges::find_if(allCapoList, [this, rarity](const CapoPtr& candidate) {
        return candidate->capoRarityType == rarity && !CheckIfCapoAlreadyOwned(*candidate);
    });
    return found != allCapoList.end() ? *found : nullptr;
}

Capo::CapoRarityType test::GetRarityTypeHardCoded(SafeRarityTypes rarityTypes) const {
    const int chapter = chapterCounter;
    // Outside chapters 3 to 14 there is no rule by collection and the answer is Epic.
    if (chapter < 3 || chapter > 14) return Rarity::Epic;
    // Counts different capos and not their duplicates, which are only a number on the record.
    const auto count = [this](Rarity rarity) { return std::ranges::count(ownedCapos, rarity, &Capo::capoRarityType); };
    if (rarityTypes == SafeRarityTypes::RareSafe) {
        const long needed = std::min(chapter - 2, 4);
        return count(Rarity::Rare) < needed ? Rarity::Epic : Rarity::Rare;
    }
    if (rarityTypes != SafeRarityTypes::LegendarySafe) return Rarity::Epic;
    if (chapter == 3) return Rarity::Rare;
    if (chapter <= 5) return Rarity::Epic;
    const long mostLegendaries = chapter <= 7 ? 0 : chapter <= 9 ? 1 : chapter <= 13 ? 2 : 3;
    return count(Rarity::Legendary) <= mostLegendaries ? Rarity::Legendary : Rarity::Epic;
}

CapoPtr test::getCapoFromList(Rarity rarity) const {
    // The names of the pools lie one grade below the rarity asked for. Player has no pool of its
    // own and ends in the exception.
    const CapoList* pool = rarity == Rarity::Rare        ? &commonCapos
                           : rarity == Rarity::Epic      ? &rareCapos
                           : rarity == Rarity::Legendary ? &legendaryCapos
                                                         : nullptr;
    if (!pool) throw std::out_of_range("rarity");
    return pool->at(engine::random().index(pool->size()));
}

CapoPtr test::getCapoToCheck(int counter) const {
    static constexpr std::array names{"Bruno Tessaro", "Gino", "Johnny Handsome"};
    const bool isKnown = counter >= 0 && counter < static_cast<int>(names.size());
    // A number outside 0 to 2 falls back to the first name.
    return libraryCapo(names.at(isKnown ? static_cast<std::size_t>(counter) : 0));
}

CapoPtr test::libraryCapo(const std::string& name) const {
    const auto found = std::ranges::find(allCapoList, name, &Capo::fullName);
    // A missing name stops the simulation with a message, since a null capo would fail later
    // without a hint.
    if (found == allCapoList.end()) throw std::out_of_range("The library has no capo named " + name);
    return *found;
}

bool test::CheckIfCapoAlreadyOwned(const Capo& capo) const {
    // Capos are compared by full name and not by pointer, so a different copy of the same capo
    // counts as owned.
    return std::ranges::count(ownedCapos, capo.fullName, [](const CapoPtr& owned) { return owned->fullName; }) > 0;
}

void test::AddCapoAmount(const Capo& capo) {
    const auto owned =
        std::ranges::find(ownedCapos, capo.fullName, [](const CapoPtr& entry) { return entry->fullName; });
    // `amount` counts the duplicates beyond the first card: three cards of a capo give 2.
    if (owned != ownedCapos.end()) ++(*owned)->amount;
}

void test::AddNewCapoToOwnedList(const CapoPtr& capo) {
    // The record is shared with the pools and lives through all attempts. Whatever an earlier
    // attempt left on it has to be wiped before it is owned anew.
    capo->level = 1;
    capo->maxHealth = capo->GetCapoHp(true);
    capo->firepower = capo->GetCapoFightingPower(true);
    capo->amount = 0;
    capo->starLevel = 0;
    capo->dodgeChance = 0;
    capo->critChance = 0;
    capo->armor = 0;
    capo->shield = 0;
    ownedCapos.push_back(capo);
}

} // namespace game
