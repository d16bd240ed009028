/*
 * Runs the ranking screen, which shows either the world's top scorers or the player's friends for
 * one chosen board. Choosing a board sets activeLocation, reorders the data, finds the player's
 * own position and then fills the player's line and the rows, which read these results. A reload
 * hides the rows and sets waitingForReply; update() polls the shared request until it completes,
 * while a routine gives up after the time-out. Both ends go through
 * setActivationStateForPanelsInReloadProcess, which brings the rows back and stops the wait.
 */
#include "game/social/leaderboards/FriendRankingPlayerController.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/foundation/util/VexLogger.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/friends/FriendProfilePanelController.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/social/profile/Portraits.h"

#include <algorithm>

namespace game {

namespace {

constexpr engine::Color activeColour{1, 1, 1, 1};
constexpr engine::Color inactiveColour{0.7F, 0.7F, 0.7F, 1};
constexpr engine::Color globalBannerColor{1, 0.87F, 0.19F, 1};
constexpr engine::Color friendBannerColor{0.2F, 0.52F, 1, 1};

// The object names are listed because they do not all follow from the enum: MiniGame belongs to
// "MinigameButton".
constexpr std::array<std::pair<Board, std::string_view>, 6> boardButtons{{
    {Board::NewYork, "NewYorkButton"},
    {Board::Chicago, "ChicagoButton"},
    {Board::Hollywood, "HollywoodButton"},
    {Board::LasVegas, "LasVegasButton"},
    {Board::Miami, "MiamiButton"},
    {Board::MiniGame, "MinigameButton"},
}};

/// The coins are listed with the mini-game's before Miami's.
std::size_t coinIndexOf(Board board) {
    if (board == Board::Miami) return 5;
    if (board == Board::MiniGame) return 4;
    // The remaining boards use their enum value directly as the position in coinSprites, so
    // reordering Board changes which coin is shown.
    return static_cast<std::size_t>(board);
}

GetLeaderboardRequest& request() {
    return GetLeaderboardRequest::GetInstance();
}

} // namespace

ENGINE_COMPONENT(FriendRankingPlayerController);

void FriendRankingPlayerController::describe(engine::Binding<FriendRankingPlayerController>& bind) {
    ENGINE_BIND(friendRowTemplate, friendProfilePanel, boostPanel, coinSprites, frameSprites, onReloadButtonClicked);
}

void FriendRankingPlayerController::start() {
    for (const auto& [board, button] : boardButtons)
        onTap(this, "CashSelection/SelectionPanel/" + std::string(button),
              [this, board] { onLocationButtonClicked(board); });
    onTap(this, "ReloadButton", &FriendRankingPlayerController::onReloadButtonClicked);
    // The list has to exist before fillAndActivateLeaderboard, which sorts and shows it but does
    // not fetch it.
    getFriendList();
    PlayerProfileController::refreshScoreOfPlayerProfile();
    if (request().isLeaderboardRequestCompleted()) {
        fillAndActivateLeaderboard();
        PlayerProfileController::waitingForFriendRequestResponse = false;
    } else {
        child("RefreshAnimation").setActive(true);
        waitingForReply = true;
    }
    // Also sets which scroll view, banner and title are visible, even if the global list was
    // active already.
    setActiveLeaderboard(true);
}

void FriendRankingPlayerController::update() {
    if (!waitingForReply) return;
    if (!request().isLeaderboardRequestCompleted()) {
        // Switched on again each frame while waiting, because showActivatedLeaderboard, which
        // start() and a change of list call, switches it off.
        child("RefreshAnimation").setActive(true);
        return;
    }
    // The friend list is fetched anew only if friends are on show; fillAndActivateLeaderboard then
    // goes back to the New York board.
    refreshPanel();
    if (boostPanel) boostPanel->refreshPanel();
    fillAndActivateLeaderboard();
    // Clears waitingForReply, so this block runs once for an answer, and ends the time-out.
    setActivationStateForPanelsInReloadProcess(false);
    PlayerProfileController::waitingForFriendRequestResponse = false;
}

void FriendRankingPlayerController::fillAndActivateLeaderboard() {
    onLocationButtonClicked(Board::NewYork);
    setActivationStateForNoFriendsTransform();
    showActivatedLeaderboard();
}

void FriendRankingPlayerController::getFriendList() {
    // The assignment replaces the old list, own entry included, so appending the player afterwards
    // does not add a second one.
    _friendList = PlayerProfileController::getFriendList();
    addOwnPlayerProfileToList();
}

void FriendRankingPlayerController::addOwnPlayerProfileToList() {
    _friendList.push_back(PlayerProfileController::getPlayerProfile());
}

// The order matters: the board is set first, then the sort finds the player's index, and the
// profile line and the friend rows use both.
void FriendRankingPlayerController::onLocationButtonClicked(Board board) {
    activeLocation = board;
    orderCorrectLeaderboard();
    setProfileInformation();
    if (isGlobalLeaderboardActive)
        fillGlobalRows();
    else
        fillFriendRows();
    setButtonBackgroundsForActiveLeaderboardType();
}

void FriendRankingPlayerController::setActiveLeaderboard(bool isGlobalLeaderBoardActive) {
    // Asking for the list already shown keeps the chosen board. A real change starts again at New
    // York.
    if (isGlobalLeaderBoardActive != isGlobalLeaderboardActive) {
        isGlobalLeaderboardActive = isGlobalLeaderBoardActive;
        onLocationButtonClicked(Board::NewYork);
    }
    showActivatedLeaderboard();
}

void FriendRankingPlayerController::refreshPanel() {
    if (isGlobalLeaderboardActive) {
        orderCorrectLeaderboard();
        fillGlobalRows();
        return;
    }
    refreshFriendPanel();
}

void FriendRankingPlayerController::refreshFriendPanel() {
    getFriendList();
    orderCorrectLeaderboard();
    fillFriendRows();
}

// Takes the top scorers of the active board and sorts the friends by their rank on it; equal ranks
// keep their earlier order. The player's entry is then looked up by display name, so the first
// entry with that name counts as the player's. If there is none, the index equals the list's size,
// which getIndexInFriendList checks for. The index holds only until the list is sorted or fetched
// again.
void FriendRankingPlayerController::orderCorrectLeaderboard() {
    topScorersToDisplay = request().getTopScorerListForLeaderboard(activeLocation);
    const Board board = activeLocation;
    std::ranges::stable_sort(_friendList, {},
                             [board](const PlayerProfileFriends& entry) { return entry.on(board).rank; });
    const std::string& ownName = PlayerProfileController::display().name;
    const auto own =
        std::ranges::find(_friendList, ownName, [](const auto& entry) { return entry.playerProfileDisplay.name; });
    indexOfOwnPlayerProfileInLeaderboard = static_cast<std::size_t>(own - _friendList.begin());
}

// Turns the index into a place counted from 1, so index 0 gives 1. If the player was not found, it
// logs an error and returns 3.
int FriendRankingPlayerController::getIndexInFriendList() const {
    if (indexOfOwnPlayerProfileInLeaderboard < _friendList.size())
        return static_cast<int>(indexOfOwnPlayerProfileInLeaderboard) + 1;
    VexLogger::Error("Didnt found player in friendlist name with name = " + PlayerProfileController::display().name);
    return 3;
}

int FriendRankingPlayerController::ownGlobalPlace() const {
    return request().getOwnGlobalRankingForLeaderboard(activeLocation);
}

// Mini-game figures are points and get a "P"; those of the other boards are rates and get "/s".
std::string FriendRankingPlayerController::figureText(double figure) const {
    if (activeLocation == Board::MiniGame) return engine::numberText(figure) + "P";
    return IdleNumber(figure).ToString() + "/s";
}

std::string FriendRankingPlayerController::getBorderSpriteByRank(int place) const {
    // Places 1 to 3 map to frames 0 to 2, and any other place, 0 included, to frame 3. So
    // frameSprites needs at least four entries.
    const std::size_t frame = place >= 1 && place <= 3 ? static_cast<std::size_t>(place - 1) : 3;
    return frameSprites.at(frame);
}

void FriendRankingPlayerController::setProfileInformation() {
    const PlayerProfileFriends& own = PlayerProfileController::getPlayerProfile();
    const engine::Object& line = child("PlayerPanel/Panel");
    line.get<engine::Text>("PlayerNameText").setText(own.playerProfileDisplay.name);
    line.get<engine::Image>("FriendProfile/ProfilePicture")
        .setSprite(Portraits::portrait(own.playerProfileDisplay.pictureIndex));
    line.child("FriendProfile/VIPImage").setActive(ShopItemsManager::vezazClubIndex == 1);
    // The mini-game figure comes from the game's own high score instead of the profile record, as
    // it does in the player's friend row.
    const double figure =
        activeLocation == Board::MiniGame ? GameManager::miniGameHighScore : own.on(activeLocation).score;
    line.get<engine::Text>("CashPanel/CashText").setText(figureText(figure));
    line.get<engine::Image>("CashPanel/Image").setSprite(coinSprites.at(coinIndexOf(activeLocation)));

    // The large number and the border follow the visible list: the world rank for the global list,
    // the place among friends for the other. The small number below stays the world rank in both.
    const int shownPlace = isGlobalLeaderboardActive ? ownGlobalPlace() : getIndexInFriendList();
    line.get<engine::Text>("RankBackground/RankText").setText(std::to_string(shownPlace));
    line.get<engine::Text>("RankingPanel/GlobalRanking/RankText").setText(std::to_string(ownGlobalPlace()));
    line.get<engine::Image>("PanelBackground01").setSprite(getBorderSpriteByRank(shownPlace));
}

// The position counts from 0, so position 0 shows rank 1 and the first frame. The rank shown is
// the place in this list, not a rank from the server. The coin and the unit follow activeLocation,
// which must be set before the rows are filled.
void FriendRankingPlayerController::fillRow(engine::Object& row, const PlayerProfileDisplay& display, double figure,
                                            std::size_t position) {
    const engine::Object& panel = row.child("Panel");
    panel.get<engine::Text>("FriendNameText").setText(display.name);
    panel.get<engine::Image>("FriendProfile/ProfilePicture").setSprite(Portraits::portrait(display.pictureIndex));
    panel.child("FriendProfile/VIPImage").setActive(display.isVip());
    panel.get<engine::Text>("CashPanel/CashText").setText(figureText(figure));
    panel.get<engine::Text>("RankBackground/RankText").setText(std::to_string(position + 1));
    panel.get<engine::Image>("CashPanel/Coin").setSprite(coinSprites.at(coinIndexOf(activeLocation)));
    panel.get<engine::Image>("PanelBackground01").setSprite(getBorderSpriteByRank(static_cast<int>(position) + 1));
    row.setActive(true);
}

// Uses the rows that exist and makes no new ones. With 10 rows and 7 scorers, rows 7 to 9 are
// hidden; with 12 scorers, the last two are left out.
void FriendRankingPlayerController::fillGlobalRows() {
    const engine::Object& rows = content(true);
    for (int index = 0; index < rows.childCount(); ++index) {
        engine::Object& row = rows.child(index);
        const auto entry = static_cast<std::size_t>(index);
        if (entry >= topScorersToDisplay.size()) {
            row.setActive(false);
            continue;
        }
        fillRow(row, topScorersToDisplay[entry].playerProfileDisplay, topScorersToDisplay[entry].idleCash, entry);
        row.child("Panel/RankingPanel").setActive(false);
    }
}

void FriendRankingPlayerController::fillFriendRows() {
    engine::Object& rows = content(false);
    // Rows are added until there is one for every entry, and are kept for later use. If the list
    // shrinks from 8 to 5, rows 5 to 7 are hidden at the end of this method.
    while (rows.childCount() < static_cast<int>(_friendList.size()))
        engine::instantiate(friendRowTemplate, rows);
    for (std::size_t entry = 0; entry < _friendList.size(); ++entry) {
        engine::Object& row = rows.child(static_cast<int>(entry));
        const PlayerProfileFriends& record = _friendList[entry];
        const bool isOwn = entry == indexOfOwnPlayerProfileInLeaderboard;
        fillRow(row, record.playerProfileDisplay,
                isOwn && activeLocation == Board::MiniGame ? GameManager::miniGameHighScore
                                                           : record.on(activeLocation).score,
                entry);
        // This is the world rank, shown beside the place among friends that fillRow has set.
        const int place = isOwn ? ownGlobalPlace() : record.on(activeLocation).rank;
        row.child("Panel/RankingPanel").setActive(true);
        row.get<engine::Text>("Panel/RankingPanel/GlobalRanking/RankText").setText(std::to_string(place));
        auto& button = row.get<engine::Button>();
        // Rows are reused for other players after a sort, so the old handler has to go first;
        // otherwise a tap would also open the profile of the row's former friend. The player's own
        // row gets no handler. The record is captured by copy, so sorting or replacing _friendList
        // later does not affect it.
        button.onClick.remove(this);
        if (!isOwn)
            onTap(this, button, [this, record] { FriendProfilePanelController::show(*friendProfilePanel, record); });
    }
    for (int extra = static_cast<int>(_friendList.size()); extra < rows.childCount(); ++extra)
        rows.child(extra).setActive(false);
}

engine::Object& FriendRankingPlayerController::content(bool global) const {
    return child(global ? "WorldScrollView/Viewport/Content" : "FriendScrollView/Viewport/Content");
}

void FriendRankingPlayerController::showActivatedLeaderboard() {
    child("RefreshAnimation").setActive(false);
    child("WorldScrollView").setActive(isGlobalLeaderboardActive);
    child("FriendScrollView").setActive(!isGlobalLeaderboardActive);
    setActivationStateForNoFriendsTransform();
    get<engine::Image>("CashSelection/HeaderBackground")
        .setColor(isGlobalLeaderboardActive ? globalBannerColor : friendBannerColor);
    get<engine::Text>("CashSelection/Text").setText(localize(isGlobalLeaderboardActive ? "1190" : "853"));
    setButtonBackgroundsForActiveLeaderboardType();
}

void FriendRankingPlayerController::setActivationStateForNoFriendsTransform() {
    // Asks the controller for the friends because _friendList also holds the player and so is not
    // empty even without friends.
    child("NoFriendPanel").setActive(!isGlobalLeaderboardActive && PlayerProfileController::getFriendList().empty());
}

void FriendRankingPlayerController::setButtonBackgroundsForActiveLeaderboardType() {
    for (const auto& [board, name] : boardButtons) {
        const engine::Object& button = child("CashSelection/SelectionPanel/" + std::string(name));
        const engine::Color colour = board == activeLocation ? activeColour : inactiveColour;
        button.get<engine::Image>().setColor(colour);
        // The coin image is found by the enum's name plus "Coin", so renaming a Board value also
        // requires renaming the object in the scene.
        button.get<engine::Image>(std::string(engine::enumName(board)) + "Coin").setColor(colour);
    }
}

void FriendRankingPlayerController::onReloadButtonClicked() {
    setActivationStateForPanelsInReloadProcess(true);
    request().requestAllFriendAndTopScorerProfilesAndScores();
    // The time-out must begin before the routine runs, since the routine reads the remaining
    // seconds as it starts.
    timeOut.begin();
    run(endReloadAfterTimeOut());
}

// Picks up a pending reload with the time that is left, not with a full new time-out.
void FriendRankingPlayerController::onEnable() {
    if (waitingForReply && timeOut.isRunning()) run(endReloadAfterTimeOut());
}

void FriendRankingPlayerController::setActivationStateForPanelsInReloadProcess(bool isReloading) {
    child("RefreshAnimation").setActive(isReloading);
    content(true).setActive(!isReloading);
    content(false).setActive(!isReloading);
    waitingForReply = isReloading;
    if (!isReloading) timeOut.end();
}

engine::Routine FriendRankingPlayerController::endReloadAfterTimeOut() {
    co_await engine::seconds(timeOut.remainingSeconds());
    // An answer that came while the tab was put away is shown in the next frame, not given up on.
    if (!waitingForReply || request().isLeaderboardRequestCompleted()) co_return;
    // Giving up shows the previous rows again under the error panel and stops update() from
    // polling.
    setActivationStateForPanelsInReloadProcess(false);
    child("RefreshErrorPanel").setActive(true);
}

} // namespace game
