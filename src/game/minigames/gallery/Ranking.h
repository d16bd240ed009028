/*
 * Declares the panel that keeps the two score lists, the player's own entry and the chosen tab
 * between a reload and the drawing of the lines.
 */
#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/social/profile/PlayerRecords.h"

namespace game {

/// The gallery's leaderboards: the world's best and the player's friends, with the player's own line below.
class MiniGameRankingPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<MiniGameRankingPanelController>& bind);

    void setMiniGameTopScorerList(std::vector<PlayerProfileTopScorer> list) { topScorersToDisplay = std::move(list); }
    // Also creates the player's own entry and adds it to the friends, so the stored list is one
    // longer than the one passed in.
    void setMiniGameFriendScores(std::vector<PlayerProfileTopScorer> friendScores, int playersOwnRanking);
    void setActiveLeaderboard(bool isGlobal);
    bool isGlobalLeaderboardCurrentlyActive() const { return isGlobalLeaderboardActive; }
    void reload();

private:
    void start() override;
    engine::Routine requestBoard();
    void buildPanel();
    void fillLine(engine::Object& line, const PlayerProfileTopScorer& entry, int rank) const;
    static void showWorldRank(engine::Object& line, int rank);
    int ownRankInTab() const;

    std::vector<PlayerProfileTopScorer> topScorersToDisplay;
    std::vector<PlayerProfileTopScorer> friendScoresToDisplay;
    // Empty until the first board arrives; the player's line stays hidden while it is.
    std::optional<PlayerProfileTopScorer> ownPlayerProfile;
    // Survives a reload, so the same tab opens again afterwards.
    bool isGlobalLeaderboardActive = false;
    // Indexed by rank minus one, with the fourth sprite serving the ranks from 4 on.
    std::vector<engine::Sprite> lineBackgrounds;
    std::string profileToDisplayPrefab = "minigames/gallery/RankingLine";
    engine::Sprite miniGameIcon;
};

} // namespace game
