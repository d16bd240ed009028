/*
 * Switches the profile scene between its tabs by turning child panels on and off and tinting the
 * buttons of the bar. Profile and Boost are one step each, but the rankings take two: the tab's
 * button only opens the choice of board, and `activateRakingPanel` then shows the tab with the
 * board chosen. Opening the scene also tells the milestone reminder that the leaderboards have
 * been looked at.
 */
#include "game/social/profile/PlayerProfileBottomNavBarController.h"

#include "game/foundation/Foundation.h"
#include "game/progression/milestones/MilestoneReminderController.h"
#include "game/social/leaderboards/FriendRankingPlayerController.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "game/social/profile/PlayerProfileController.h"

namespace game {

namespace {

constexpr engine::Color activeColour{1, 1, 1, 1};
constexpr engine::Color inactiveColour{0.7F, 0.7F, 0.7F, 1};
// `name` is both the child object's name and the argument that `showTab` compares, so the three
// spellings must agree; `titleKey` is localized for the header.
struct Tab {
    std::string_view name;
    std::string_view titleKey;
};

// The page is called after the tab that it shows.
constexpr std::array tabs{Tab{"Profile", "ProfileTabProfile"}, Tab{"Ranking", "ProfileTabRanking"},
                          Tab{"Boost", "ProfileTabFriends"}};

} // namespace

ENGINE_COMPONENT(PlayerProfileBottomNavBarController);

void PlayerProfileBottomNavBarController::describe(engine::Binding<PlayerProfileBottomNavBarController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(activateProfilePanel, onRankingButtonClicked, activateRakingPanel, activateBoostPanel);
}

void PlayerProfileBottomNavBarController::start() {
    platform::preferences().setInt("PlayerProfile", 1);
    isLeaderboardOpeningScene = true;
    activateCorrectPanel();
    setButtonColor(false, false);
    handleFeatureCheckedOut();
    GetLeaderboardRequest::GetInstance().requestAllFriendAndTopScorerProfilesAndScores();
}

// Sets the panels directly and not through `showTab`, so the title and the board choice also stay
// as the scene has them.
void PlayerProfileBottomNavBarController::activateCorrectPanel() {
    child("Ranking").setActive(true);
    child("Boost").setActive(false);
}

// A name that is not in `tabs` would hide all three panels and leave the old title standing. The
// board choice closes whichever tab is shown.
void PlayerProfileBottomNavBarController::showTab(std::string_view tab) {
    for (const auto& [name, titleKey] : tabs) {
        child(name).setActive(name == tab);
        if (name == tab) get<engine::Text>("Header/Title").setText(localize(titleKey));
    }
    child("BottomNav/BoardChoice").setActive(false);
}

void PlayerProfileBottomNavBarController::activateProfilePanel() {
    showTab("Profile");
    setButtonColor(true, false);
}

// The current tab stays visible under the choice until a board is picked.
void PlayerProfileBottomNavBarController::onRankingButtonClicked() {
    child("BottomNav/BoardChoice").setActive(true);
    setButtonColorWhenChoosing();
}

void PlayerProfileBottomNavBarController::activateRakingPanel(bool isGlobalLeaderboard) {
    showTab("Ranking");
    auto& ranking = get<FriendRankingPlayerController>("Ranking");
    ranking.setActiveLeaderboard(isGlobalLeaderboard);
    // The upload's answer sets this flag. Reading and clearing it in one step makes the ranking go
    // back to New York once for each time the flag is set, and not on every visit to the tab.
    if (std::exchange(PlayerProfileController::profileHasBeenUpdated, false))
        ranking.onLocationButtonClicked(Board::NewYork);
    setButtonColor(false, false);
}

void PlayerProfileBottomNavBarController::activateBoostPanel() {
    showTab("Boost");
    setButtonColor(false, true);
}

// The ranking button has no parameter of its own: it lights when the other two are off, so passing
// false twice selects it.
void PlayerProfileBottomNavBarController::setButtonColor(bool profilePanelActive, bool boostPanelActive) {
    const bool rankingActive = !profilePanelActive && !boostPanelActive;
    get<engine::Image>("BottomNav/Tabs/ProfileButton").setColor(profilePanelActive ? activeColour : inactiveColour);
    get<engine::Image>("BottomNav/Tabs/BoostButton").setColor(boostPanelActive ? activeColour : inactiveColour);
    get<engine::Image>("BottomNav/Tabs/RankingButton").setColor(rankingActive ? activeColour : inactiveColour);
}

// Lights the board that the ranking panel has now, true being the global one. The ranking tab's
// own button keeps the colour it had.
void PlayerProfileBottomNavBarController::setButtonColorWhenChoosing() {
    const bool global = get<FriendRankingPlayerController>("Ranking").getActiveLeaderboard();
    get<engine::Image>("BottomNav/Tabs/ProfileButton").setColor(inactiveColour);
    get<engine::Image>("BottomNav/Tabs/BoostButton").setColor(inactiveColour);
    get<engine::Image>("BottomNav/BoardChoice/GlobalButton").setColor(global ? activeColour : inactiveColour);
    get<engine::Image>("BottomNav/BoardChoice/FriendButton").setColor(global ? inactiveColour : activeColour);
}

void PlayerProfileBottomNavBarController::handleFeatureCheckedOut() {
    MilestoneReminderController::currentlyDisplayingFeatureToCheckOut = false;
    MilestoneReminderController::leaderboardCheckedOut = true;
}

} // namespace game
