#pragma once

#include "engine/core/Component.h"
#include "game/social/leaderboards/ReloadTimeOut.h"
#include "game/social/profile/PlayerRecords.h"

namespace game {

class FriendshipBoostPanelController;

/// The ranking tab of the profile scene: for one board at a time the world's best or the player's friends, with the
/// player's own line above them.
class FriendRankingPlayerController : public engine::Component {
public:
    static void describe(engine::Binding<FriendRankingPlayerController>& bind);

    void onLocationButtonClicked(Board board);
    /// Takes the choice; a new one opens the New York board.
    void setActiveLeaderboard(bool isGlobalLeaderBoardActive);
    bool getActiveLeaderboard() const { return isGlobalLeaderboardActive; }
    void refreshPanel();
    void onReloadButtonClicked();

private:
    void start() override;
    void onEnable() override;
    void update() override;
    void fillAndActivateLeaderboard();
    /// The profile's friends and the player, in the panel's own copy.
    void getFriendList();
    void addOwnPlayerProfileToList();
    void refreshFriendPanel();
    /// The player's place on the friend board, from 1.
    int getIndexInFriendList() const;
    void setActivationStateForNoFriendsTransform();
    void orderCorrectLeaderboard();
    void setProfileInformation();
    void fillGlobalRows();
    void fillFriendRows();
    void fillRow(engine::Object& row, const PlayerProfileDisplay& display, double figure, std::size_t position);
    void showActivatedLeaderboard();
    void setButtonBackgroundsForActiveLeaderboardType();
    void setActivationStateForPanelsInReloadProcess(bool isReloading);
    engine::Routine endReloadAfterTimeOut();
    int ownGlobalPlace() const;
    std::string figureText(double figure) const;
    std::string getBorderSpriteByRank(int place) const;
    engine::Object& content(bool global) const;

    std::string friendRowTemplate = "social/FriendRankingRow";
    engine::Ref<engine::Object> friendProfilePanel;
    engine::Ref<FriendshipBoostPanelController> boostPanel;
    /// By board, the mini-game's before Miami's.
    std::vector<std::string> coinSprites;
    /// First, second and third place, and any other.
    std::vector<std::string> frameSprites;
    std::vector<PlayerProfileFriends> _friendList;
    std::vector<PlayerProfileTopScorer> topScorersToDisplay;
    Board activeLocation = Board::NewYork;
    bool isGlobalLeaderboardActive = false;
    std::size_t indexOfOwnPlayerProfileInLeaderboard = 0;
    /// This tab waits for the leaderboards; its own time-out ends only its own wait.
    bool waitingForReply = false;
    ReloadTimeOut timeOut;
};

} // namespace game
