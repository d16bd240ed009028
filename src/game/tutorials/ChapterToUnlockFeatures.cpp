/*
 * Answers from one table in which chapter a feature opens and which feature a chapter opens. Both
 * searches go from the top and stop at the first match, so the order of the rows is part of the
 * result. The table counts chapters from 1 and chapterCounter from 0, which the unlock test evens
 * out.
 */
#include "game/tutorials/ChapterToUnlockFeatures.h"

#include "engine/base/EnumNames.h"
#include "game/foundation/util/VexLogger.h"
#include "game/story/StoryQuestManager.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using Features = ChapterToUnlockFeatures;
using enum Features::SpecialFeature;

struct Opening {
    Features::SpecialFeature feature;
    int chapter;
};

// Of two features in one chapter, the first is the one that gets introduced.
constexpr auto openings = std::to_array<Opening>({
    {DailyReward, Features::dailyRewardIntroduceChapter},
    {ChestInventory, Features::outfitsAndChestInventoryIntroducedChapter},
    {Outfits, Features::outfitsAndChestInventoryIntroducedChapter},
    {Milestones, Features::milestonesIntroducedChapter},
    {Skilltree, Features::skilltreeIntroducedChapter},
    {PlayerProfile, Features::playerProfileAndLeaderboardIndroducedChapter},
    {Leaderboard, Features::playerProfileAndLeaderboardIndroducedChapter},
    {VezazClan, Features::vezazClanIntroducedChapter},
    {Roulette, Features::rouletteIntroducedChapter},
    {News, Features::newsIntroducedChapter},
    {Shootout, Features::shootoutIntroducedChapter},
    {Racketeering, Features::racketeeringIntroducedChapter},
    {SuperManager, Features::superManagerIntroduceChapter},
});

// Given, along with a logged error, for a feature that has no row, such as None.
constexpr int chapterOfUnknownFeature = 12;

} // namespace

int ChapterToUnlockFeatures::getChapterForUnlockingFeature(SpecialFeature feature) {
    const auto opening = std::ranges::find(openings, feature, &Opening::feature);
    if (opening != openings.end()) return opening->chapter;

    VexLogger::Error("didn't found special feature in getChapterForUnlockingFeature for " + engine::enumName(feature));
    return chapterOfUnknownFeature;
}

ChapterToUnlockFeatures::SpecialFeature ChapterToUnlockFeatures::getFeatureUnlockedInThisChapter(int chapter) {
    // Chapter 4 gives ChestInventory, which stands before Outfits, and chapter 9 gives None
    // because no row names it.
    const auto opening = std::ranges::find(openings, chapter, &Opening::chapter);
    return opening != openings.end() ? opening->feature : None;
}

bool ChapterToUnlockFeatures::isThisFeatureUnlocked(SpecialFeature feature) {
    // A chapterCounter of 3 is the fourth chapter: 3 + 1 reaches 4, so the chest inventory is open
    // then and in later chapters.
    return StoryQuestManager::chapterCounter + 1 >= getChapterForUnlockingFeature(feature);
}

} // namespace game
