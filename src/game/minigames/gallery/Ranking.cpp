/*
 * Fetches the gallery's leaderboard and draws it as a world tab and a friends tab. A reload
 * empties both lists, shows the spinner and waits for the request; the entries are then stored,
 * sorted and written into lines, and the tab last chosen is opened. Switching tabs refills the
 * player's own line too, because the position shown there depends on the tab. The lists must be
 * sorted before a position is read from them, since a position is simply an index plus one.
 */
#include "game/minigames/gallery/Ranking.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/social/profile/Portraits.h"

namespace game {
namespace {

// The two tab buttons trade these colours, so one is at full brightness while the other is greyed
// to 70 percent.
constexpr engine::Color activeColour{1, 1, 1, 1};
constexpr engine::Color inactiveColour{0.7f, 0.7f, 0.7f, 1};

// Highest score first. The sort is stable, so equal scores keep the order in which they were
// stored; the player is appended to the friends last and therefore lands below a friend with the
// same score.
void sortByScore(std::vector<PlayerProfileTopScorer>& list) {
    std::ranges::stable_sort(list, std::greater{}, &PlayerProfileTopScorer::idleCash);
}

} // namespace

ENGINE_COMPONENT(MiniGameRankingPanelController);

void MiniGameRankingPanelController::describe(engine::Binding<MiniGameRankingPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(lineBackgrounds, profileToDisplayPrefab, miniGameIcon, reload);
}

void MiniGameRankingPanelController::start() {
    onTap(this, "RankingPanel/BottomNav/ReloadButton", &MiniGameRankingPanelController::reload);
    onTap(this, "RankingPanel/BottomNav/GlobalRanking", [this] { setActiveLeaderboard(true); });
    onTap(this, "RankingPanel/BottomNav/FriendRanking", [this] { setActiveLeaderboard(false); });
    reload();
}

void MiniGameRankingPanelController::reload() {
    child("RankingPanel/Ranking/FriendScrollView").setActive(false);
    child("RankingPanel/Ranking/WorldScrollView").setActive(false);
    child("RankingPanel/Spinner").setActive(true);
    // The old entries go before the request starts, so a request that brings no board leaves both
    // lists empty instead of showing stale scores.
    topScorersToDisplay.clear();
    friendScoresToDisplay.clear();
    runUntilDestroyed(requestBoard());
}

engine::Routine MiniGameRankingPanelController::requestBoard() {
    auto& request = GetMiniGameLeaderboardRequest::GetInstance();
    co_await request.requestLeaderboard();
    // Without a board the setters are skipped, but the panel is still built, because that is what
    // takes the spinner away. A board without a ranking for the player passes 0 as the rank.
    if (request.board) {
        setMiniGameTopScorerList(request.board->topScorers);
        setMiniGameFriendScores(request.board->friends, request.board->ownRanking.value_or(0));
    }
    buildPanel();
}

// The list is taken by value, so adding the player below changes this panel's copy and not the
// board held by the request.
void MiniGameRankingPanelController::setMiniGameFriendScores(std::vector<PlayerProfileTopScorer> friendScores,
                                                             int playersOwnRanking) {
    friendScoresToDisplay = std::move(friendScores);
    const auto& profile = PlayerProfileController::getPlayerProfile();
    // The player's entry is put together locally: the score is the high score kept by the game,
    // and only the rank comes from the caller.
    ownPlayerProfile = PlayerProfileTopScorer{.playerProfileDisplay = profile.playerProfileDisplay,
                                              .idleCash = GameManager::miniGameHighScore,
                                              .rank = playersOwnRanking,
                                              .lastUnlockedLocation = profile.sceneIdLastUnlockedLocation};
    friendScoresToDisplay.push_back(*ownPlayerProfile);
}

// Sorting comes first and opening the tab last, because the own line filled by
// setActiveLeaderboard looks up its place in the sorted friends.
void MiniGameRankingPanelController::buildPanel() {
    sortByScore(topScorersToDisplay);
    sortByScore(friendScoresToDisplay);

    engine::Object& world = child("RankingPanel/Ranking/WorldScrollView/Viewport/Content");
    // The world list writes into the lines that already exist and makes no new ones: with 50 lines
    // and 80 scorers, the first 50 scorers are shown.
    const int worldLines = std::min(world.childCount(), static_cast<int>(topScorersToDisplay.size()));
    for (int index = 0; index < worldLines; ++index)
        fillLine(world.child(index), topScorersToDisplay[static_cast<std::size_t>(index)], index + 1);

    engine::Object& friends = child("RankingPanel/Ranking/FriendScrollView/Viewport/Content");
    for (std::size_t index = 0; index < friendScoresToDisplay.size(); ++index) {
        // Existing lines are used up before new ones are made: with 3 lines and 5 entries, indices
        // 3 and 4 each instantiate one.
        engine::Object& line = static_cast<int>(index) < friends.childCount()
                                   ? friends.child(static_cast<int>(index))
                                   : engine::instantiate(profileToDisplayPrefab, friends);
        showWorldRank(line, friendScoresToDisplay[index].rank);
        fillLine(line, friendScoresToDisplay[index], static_cast<int>(index) + 1);
    }

    engine::Object& own = child("RankingPanel/Ranking/PlayerPanel");
    own.setActive(ownPlayerProfile.has_value());
    child("RankingPanel/Ranking/NoFriendPanel").setActive(friendScoresToDisplay.empty());
    setActiveLeaderboard(isGlobalLeaderboardActive);
}

// Fills the separate world rank label. The position within the current list is a different text,
// written by fillLine, so a friend's line carries both numbers.
void MiniGameRankingPanelController::showWorldRank(engine::Object& line, int rank) {
    line.child("Panel/RankingPanel/GlobalRanking").setActive(true);
    line.get<engine::Text>("Panel/RankingPanel/GlobalRanking/RankText").setText(std::to_string(rank));
}

void MiniGameRankingPanelController::fillLine(engine::Object& line, const PlayerProfileTopScorer& entry,
                                              int rank) const {
    const PlayerProfileDisplay& display = entry.playerProfileDisplay;
    line.get<engine::Text>("Panel/FriendNameText").setText(display.name);
    line.get<engine::Image>("Panel/FriendProfile/ProfilePicture")
        .setSprite(engine::Sprite(Portraits::face(display.pictureIndex)));
    line.get<engine::Text>("Panel/CashText").setText(IdleNumber(entry.idleCash).ToString() + "P");
    line.get<engine::Text>("Panel/RankBackground/RankText").setText(std::to_string(rank));
    line.child("Panel/FriendProfile/VIPImage").setActive(display.vipIndex == 1);
    // Ranks 1, 2 and 3 take backgrounds 0, 1 and 2, and rank 4 and below share background 3. The
    // clamp also maps rank 0 to the first one. The list needs four sprites, as at() throws on a
    // missing one.
    const std::size_t background = static_cast<std::size_t>(std::clamp(rank, 1, 4) - 1);
    line.get<engine::Image>("Panel/PanelBackground01").setSprite(lineBackgrounds.at(background));
    line.get<engine::Image>("Panel/Coin").setSprite(miniGameIcon);
    line.setActive(true);
}

// Needs ownPlayerProfile to be set, which setActiveLeaderboard checks before calling. The world
// tab uses the rank from the board; the friends tab finds the player by display name and counts
// from one, so sorted scores of 500, 300 (the player) and 100 give 2.
int MiniGameRankingPanelController::ownRankInTab() const {
    if (isGlobalLeaderboardActive) return ownPlayerProfile->rank;
    const std::string& name = PlayerProfileController::display().name;
    for (std::size_t index = 0; index < friendScoresToDisplay.size(); ++index) {
        if (friendScoresToDisplay[index].playerProfileDisplay.name == name) return static_cast<int>(index) + 1;
    }
    VexLogger::Error("Didnt found player in lIst at getIndexForPlayerFriendInList()");
    return 0;
}

void MiniGameRankingPanelController::setActiveLeaderboard(bool isGlobal) {
    isGlobalLeaderboardActive = isGlobal;
    child("RankingPanel/Spinner").setActive(false);
    child("RankingPanel/Ranking/FriendScrollView").setActive(!isGlobal);
    child("RankingPanel/Ranking/WorldScrollView").setActive(isGlobal);
    child("RankingPanel/BottomNav/GlobalRanking")
        .get<engine::Image>()
        .setColor(isGlobal ? activeColour : inactiveColour);
    child("RankingPanel/BottomNav/FriendRanking")
        .get<engine::Image>()
        .setColor(isGlobal ? inactiveColour : activeColour);
    // Until a board has arrived there is no own entry, and the tabs switch without touching the
    // player's line.
    if (!ownPlayerProfile) return;
    engine::Object& own = child("RankingPanel/Ranking/PlayerPanel");
    showWorldRank(own, ownPlayerProfile->rank);
    fillLine(own, *ownPlayerProfile, ownRankInTab());
}

} // namespace game
