/*
 * Guards features behind the story's chapters and opens their scenes. The two functions are
 * independent: openFeature does not check the lock, so a caller that cares must ask
 * checkIfFeatureUnlocked first.
 */
#include "game/progression/FeatureGate.h"

#include "game/foundation/Foundation.h"
#include "game/ui/effects/TemporaryPrefabController.h"

namespace game {

bool checkIfFeatureUnlocked(SpecialFeature feature, engine::Object& parent) {
    if (ChapterToUnlockFeatures::isThisFeatureUnlocked(feature)) return true;

    const int chapter = ChapterToUnlockFeatures::getChapterForUnlockingFeature(feature);
    // Asking has a visible effect: each refused call shows the note again.
    TemporaryPrefabController::show(parent, localize("FeatureLockedUntilChapter", chapter));
    return false;
}

void openFeature(SpecialFeature feature) {
    using enum SpecialFeature;
    // The lookup uses at, which throws for a missing key, so a feature that the branches below
    // don't handle needs an entry here.
    static const std::map<SpecialFeature, std::string_view> panels{
        {DailyReward, "DailyRewards"},
        {ChestInventory, "ChestInventory"},
        {Outfits, "ChestScene"},
        {Milestones, "MilestoneScene"},
        {Skilltree, "SkillTree"},
        {VezazClan, "VezazClanScene"},
        {Roulette, "RevolverScene"},
        {Racketeering, "RacketeeringScene"},
        {SuperManager, "SuperManagerInventory"},
    };
    if (feature == Shootout)
        SceneChangeManager::LoadMiniGame(MiniGameType::COMPETITIVE);
    else if (feature == PlayerProfile || feature == Leaderboard)
        SceneChangeManager::openLeaderboardAndProfileScene(feature == Leaderboard);
    else
        SceneChangeManager::LoadSceneAdditive(panels.at(feature));
}

} // namespace game
