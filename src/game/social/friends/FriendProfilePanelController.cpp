/*
 * Shows the player's friends: a tab with a tile for each, the profile that opens from a tile, the
 * ladder of referral rewards and a grid of friends to pick from. PlayerProfileController holds the
 * friend list and the referral counts that the panels read. The tab may wait for a leaderboard
 * answer; update notices it and refills the tiles, unless a time-out ends the wait first. A typed
 * code goes through Referrals.
 */
#include "game/social/friends/FriendProfilePanelController.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "game/clans/panels/VezazClanPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/InternetConnectionHandler.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/social/friends/Referrals.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "game/social/profile/Districts.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/social/profile/Portraits.h"
#include "game/ui/rewards/CongratulationsInfo.h"

#include <fmt/format.h>

namespace game {

namespace {

// Twenty friends at five percent each make 100% the most that setBar can show.
constexpr int boostedFriends = 20;
constexpr int percentPerFriend = 5;
// The order counts: startDialog compares an index in this list with the number of cities reached.
// The names also begin child paths, such as NewYorkImage and NewYorkText.
constexpr std::array<std::pair<Board, std::string_view>, 4> shownCities{{
    {Board::NewYork, "NewYork"},
    {Board::Chicago, "Chicago"},
    {Board::Hollywood, "Hollywood"},
    {Board::LasVegas, "LasVegas"},
}};

} // namespace

ENGINE_COMPONENT(FriendProfilePanelController);
ENGINE_COMPONENT(FriendshipBoostPanelController);
ENGINE_COMPONENT(CollectFriendRewardController);
ENGINE_COMPONENT(InviteFriendsPanelController);

void FriendProfilePanelController::describe(engine::Binding<FriendProfilePanelController>& bind) {
    bind.inherit<PanelControllerBase>();
}

void FriendProfilePanelController::show(engine::Object& panel, const PlayerProfileFriends& playerProfileFriends) {
    panel.setActive(true);
    panel.get<FriendProfilePanelController>().startDialog(playerProfileFriends);
}

void FriendProfilePanelController::startDialog(const PlayerProfileFriends& playerProfileFriends) {
    const PlayerProfileDisplay& display = playerProfileFriends.playerProfileDisplay;
    const std::string& district = playerProfileFriends.sceneIdLastUnlockedLocation;
    const engine::Object& content = child("Content");
    content.get<engine::Text>("Header").setText(display.name);
    content.get<engine::Image>("Profile/ProfilePicture/ProfileImage")
        .setSprite(Portraits::portrait(display.pictureIndex));
    content.get<engine::Image>("Profile/LocationDetails/LocationIcon")
        .setSprite(Districts::getSpriteForUnlockedLocation(district));
    content.get<engine::Text>("Profile/LocationDetails/LocationName")
        .setText(Districts::getSceneNameFromSceneId(district));
    content.get<engine::Text>("LocationInformations/InformationPanel/NumberText")
        .setText(std::to_string(Districts::getNumberForUnlockedLocation(district)));

    // With 2 cities reached, the images at indexes 0 and 1 are switched on and those at 2 and 3
    // off. The income is written for each city either way.
    const int cities = Districts::citiesReached(district);
    for (std::size_t city = 0; city < shownCities.size(); ++city) {
        const auto& [board, name] = shownCities[city];
        content.child("CityInformations/InformationPanel/Cities/" + std::string(name) + "Image")
            .setActive(cities > static_cast<int>(city));
        content.get<engine::Text>("TotalIdleCash/InformationPanel/" + std::string(name) + "Text")
            .setText(IdleNumber(playerProfileFriends.on(board).score).ToString() + "/s");
    }
    object().setActive(true);
}

void FriendProfilePanelController::OnExitButtonClicked() {
    RemovePanelFromBackStack();
    object().setActive(false);
}

void FriendshipBoostPanelController::describe(engine::Binding<FriendshipBoostPanelController>& bind) {
    ENGINE_BIND(tileTemplate, friendProfilePanel, onReloadButtonClicked, inviteFriend, openRewardPanel,
                closeAddFriendsPanel, enterInvitationCode, shareInvitation);
}

void FriendshipBoostPanelController::start() {
    initThisPanel();
    // A reply that the ranking tab has not shown yet is this tab's to wait for as well.
    waitingForReply = PlayerProfileController::waitingForFriendRequestResponse;
}

void FriendshipBoostPanelController::initThisPanel() {
    // The flag is cleared before the work, not after it: refreshPanel at the end calls this method
    // again, and with the flag still set the two would call each other without end.
    if (!std::exchange(initializationNeeded, false)) return;
    rankingContent = child("Scroll View/Viewport/Content");
    // The friends of this game live on its own server, whose players are few; that notice stands in for the one of
    // no friends until a reload has been answered.
    child("FriendsNotWorkingPanel").setActive(true);
    child("NoFriendPanel").setActive(false);
    onTap(this, "ReloadButton", &FriendshipBoostPanelController::onReloadButtonClicked);
    get<engine::Text>("InviteFriendsPanel/Panel/OwnCode").setText(Referrals::ownInvitationCode());
    refreshPanel();
}

void FriendshipBoostPanelController::refreshPanel() {
    initThisPanel();
    const std::vector<PlayerProfileFriends>& friends = PlayerProfileController::getFriendList();
    // Tiles are kept and refilled by index, so only the shortfall is created: with 3 tiles and 5
    // friends, two more.
    while (rankingContent->childCount() < static_cast<int>(friends.size()))
        engine::instantiate(tileTemplate, rankingContent);
    for (std::size_t index = 0; index < friends.size(); ++index) {
        engine::Object& tile = rankingContent->child(static_cast<int>(index));
        const PlayerProfileFriends& record = friends[index];
        tile.get<engine::Text>("Panel/FriendNameText").setText(record.playerProfileDisplay.name);
        tile.get<engine::Image>("Panel/FriendProfile/ProfilePicture")
            .setSprite(Portraits::portrait(record.playerProfileDisplay.pictureIndex));
        auto& button = tile.get<engine::Button>();
        // A kept tile still has the handler of the last refresh, and one tap would open the older
        // record too. The new handler holds its own copy of the record, so the list may change
        // before the tap.
        button.onClick.remove(this);
        onTap(this, button, [this, record] { FriendProfilePanelController::show(*friendProfilePanel, record); });
    }
    setBar();
}

void FriendshipBoostPanelController::setBar() {
    // Friends past the twentieth do not count: 7 fill 0.35 of the bar and read 35%, while 25 are
    // cut to 20 and read 100%. Without the cast to float, the division would give 0 below 20.
    const int counted = std::min(static_cast<int>(PlayerProfileController::getFriendList().size()), boostedFriends);
    get<engine::Image>("FriendBoostBarPanel/SelectionPanel/BoostBar/Fill")
        .setFillAmount(static_cast<float>(counted) / boostedFriends);
    get<engine::Text>("FriendBoostBarPanel/SelectionPanel/ActualBoostFrame/ActualBoostText")
        .setText(fmt::format("{}%", counted * percentPerFriend));
}

void FriendshipBoostPanelController::onReloadButtonClicked() {
    setReloadState(true);
    // The clock has to start before the routine, which sleeps for the time that remains on it.
    timeOut.begin();
    run(endReloadAfterTimeOut());
}

void FriendshipBoostPanelController::onEnable() {
    // A reload under way when the tab was put away gets a new routine for the rest of its time. A
    // wait taken over in start has no clock and gets none here.
    if (waitingForReply && timeOut.isRunning()) run(endReloadAfterTimeOut());
}

void FriendshipBoostPanelController::setReloadState(bool isReloading) {
    child("RefreshAnimation").setActive(isReloading);
    rankingContent->setActive(!isReloading);
    waitingForReply = isReloading;
    // Stopping the clock keeps onEnable from starting another routine for a wait that is over.
    if (!isReloading) timeOut.end();
}

void FriendshipBoostPanelController::update() {
    if (!waitingForReply) return;
    if (!GetLeaderboardRequest::GetInstance().isLeaderboardRequestCompleted()) {
        // Set in each waiting frame, because a wait taken over in start has not gone through
        // setReloadState and would otherwise show no animation.
        child("RefreshAnimation").setActive(true);
        return;
    }
    // After a tap on reload the list is still hidden here, so the tiles are filled before
    // setReloadState uncovers them. The shared flag is cleared as well, or a tab started later
    // would wait for a reply already shown.
    refreshPanel();
    child("NoFriendPanel").setActive(PlayerProfileController::getFriendList().empty());
    setReloadState(false);
    PlayerProfileController::waitingForFriendRequestResponse = false;
}

engine::Routine FriendshipBoostPanelController::endReloadAfterTimeOut() {
    co_await engine::seconds(timeOut.remainingSeconds());
    // An answer that came while the tab was put away is shown in the next frame, not given up on.
    if (!waitingForReply || GetLeaderboardRequest::GetInstance().isLeaderboardRequestCompleted()) co_return;
    // Only this tab's wait ends. The flag in PlayerProfileController stays as it is, so others
    // waiting on it are not cut short.
    setReloadState(false);
    child("RefreshErrorPanel").setActive(true);
}

void FriendshipBoostPanelController::inviteFriend() {
    // Checked before anything is stored: without a connection the preference is not set and the
    // tutorial arrow stays.
    if (!InternetConnectionHandler::isPlayerConnected()) {
        child("RefreshErrorPanel").setActive(true);
        return;
    }
    platform::preferences().setInt("FriendInvited", 1);
    child("InviteFriendsPanel/Panel/AdFriendButton/TutorialArrowAddFriends").setActive(false);
    child("InviteFriendsPanel/Panel/CodeEntry").setActive(true);
    child("CodeRefused").setActive(false);
}

void FriendshipBoostPanelController::shareInvitation() {
    Referrals::SendInviteLink(Referrals::ownInvitationCode());
}

void FriendshipBoostPanelController::enterInvitationCode() {
    const std::string code = get<engine::InputField>("InviteFriendsPanel/Panel/CodeEntry/InputField").text();
    // A family's answer comes later; a refusal lies over this tab in the families' own notice.
    const engine::Ref<engine::Object> notice = child("FamilyNotice");
    // The hooks can run after this method has returned, so they capture the notice by value; a
    // reference to the local variable would dangle by then.
    const JoinVezazRequestController::Hooks joinHooks{
        .openTooManyMembersJoinedPanel = [notice] { showJoinRefusal(*notice, JoinRefusal::Full); },
        .openJoinRefusedPanel = [notice](JoinRefusal refusal) { showJoinRefusal(*notice, refusal); }};
    // True means that the code was understood and acted on, not that a friendship or membership
    // has come about: a request that is merely queued counts too. An empty field yields no
    // parameters and is refused.
    const bool isTaken =
        Referrals::CheckIfPlayerCameFromInvite(Referrals::readInvitationCode(code), {object(), nullptr}, joinHooks);
    // A slip of the finger stays in the field, to be put right.
    child("InviteFriendsPanel/Panel/CodeEntry").setActive(!isTaken);
    child("CodeRefused").setActive(!isTaken);
}

void FriendshipBoostPanelController::openRewardPanel() {
    child("ReferFriendReward").setActive(true);
}

void FriendshipBoostPanelController::closeAddFriendsPanel() {
    child("ReferFriendReward").setActive(false);
}

void CollectFriendRewardController::describe(engine::Binding<CollectFriendRewardController>& bind) {
    ENGINE_BIND(onCollectButtonClicked);
}

void CollectFriendRewardController::start() {
    onTap(this, "CollectButton", &CollectFriendRewardController::onCollectButtonClicked);
    setPanelObjects();
}

void CollectFriendRewardController::onCollectButtonClicked() {
    const auto reward = Referrals::collectNextReward();
    if (reward) SceneChangeManager::LoadCongratulationScene(CongratulationsInfo{reward->name, 1});
    // Redrawn after the collecting, because that moves the count on which the tiles and the button
    // depend.
    setPanelObjects();
}

void CollectFriendRewardController::setPanelObjects() {
    get<engine::Button>("CollectButton").setInteractable(Referrals::isRewardReadyToCollect());
    get<engine::Text>("ExplanationPanel/RefferedAmountText")
        .setText(std::to_string(PlayerProfileController::getPlayersInvitedToGame()));
    // The number collected is also the index of the next tile. With 2 collected, tiles 0 and 1
    // carry the selected icon, tile 2 is active and those from 3 on show the lock. The active tile
    // is marked even before its milestone is reached; only the button tells whether it can be
    // collected. Once the count reaches the number of tiles, none is active.
    const int collected = PlayerProfileController::getRewardCollectedForReferrals();
    const engine::Object& tiles = child("Tiles");
    for (int index = 0; index < tiles.childCount(); ++index) {
        const engine::Object& tile = tiles.child(index);
        const bool isActive = index == collected;
        const bool isCollected = index < collected;
        tile.child("Active").setActive(isActive);
        tile.child("Frame02LockedLayer").setActive(!isActive);
        tile.child("Frame02LockIcon").setActive(!isActive && !isCollected);
        tile.child("Frame02SelectedIcon").setActive(isCollected);
    }
}

void InviteFriendsPanelController::describe(engine::Binding<InviteFriendsPanelController>& bind) {
    ENGINE_BIND(tileTemplate, closePanel);
}

void InviteFriendsPanelController::start() {
    friendsPanelGrid = child("LevelPopupPanel/FriendsPanel/ScrollView/ViewPort/PanelGrid");
    onTap(this, "LevelPopupPanel/ExitButton", &InviteFriendsPanelController::closePanel);
    fillGrid();
}

void InviteFriendsPanelController::closePanel() {
    object().setActive(false);
}

// Adds tiles without clearing the grid, which suits the single call in start; a second call would
// show the friends twice.
void InviteFriendsPanelController::fillGrid() {
    for (const PlayerProfileFriends& record : PlayerProfileController::getFriendList()) {
        const PlayerProfileDisplay& display = record.playerProfileDisplay;
        engine::Object& tile = engine::instantiate(tileTemplate, friendsPanelGrid);
        // The racketeering screens show a player by the same portraits as everywhere else.
        tile.get<engine::Image>("FriendProfile/ProfilePicture").setSprite(Portraits::portrait(display.pictureIndex));
        tile.get<engine::Text>("FriendsText").setText(display.name);
    }
}

} // namespace game
