#pragma once

namespace game {

/// The chapter of the story in which each side feature opens. These chapters count from 1, as the screens show them.
class ChapterToUnlockFeatures {
public:
    /// Saved by number.
    enum class SpecialFeature {
        DailyReward,
        News,
        ChestInventory,
        Leaderboard,
        Outfits,
        Skilltree,
        Roulette,
        Shootout,
        PlayerProfile,
        VezazClan,
        Milestones,
        Racketeering,
        None,
        SuperManager,
    };

    static constexpr int dailyRewardIntroduceChapter = 3;
    static constexpr int outfitsAndChestInventoryIntroducedChapter = 4;
    static constexpr int milestonesIntroducedChapter = 5;
    static constexpr int skilltreeIntroducedChapter = 6;
    static constexpr int playerProfileAndLeaderboardIndroducedChapter = 7;
    static constexpr int vezazClanIntroducedChapter = 8;
    static constexpr int rouletteIntroducedChapter = 10;
    static constexpr int newsIntroducedChapter = 12;
    static constexpr int shootoutIntroducedChapter = 16;
    static constexpr int racketeeringIntroducedChapter = 30;
    static constexpr int superManagerIntroduceChapter = 40;

    static int getChapterForUnlockingFeature(SpecialFeature feature);
    /// `None` for most chapters. Where two features open together, the one that is introduced to the player.
    static SpecialFeature getFeatureUnlockedInThisChapter(int chapter);
    static bool isThisFeatureUnlocked(SpecialFeature feature);
};

} // namespace game
