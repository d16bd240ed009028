/*
 * Keeps the player's own record, changes it through setters and sends the public part of it to the
 * server. `record` loads the save on first use, and the accessors go through it, so no caller has
 * to load anything first. Edits pass through `publish`, which saves and then sends, while figures
 * from the game are gathered by `refreshScoreOfPlayerProfile`. The first upload is tried when the
 * component starts, is polled in `update` while the account is missing, and counts as done once
 * `handlePlayerProfileUploaded` is called.
 */
#include "game/social/profile/PlayerProfileController.h"

#include "game/capos/collection/CapoManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/idle/overview/IdleCashProgressController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/friends/FriendRequests.h"
#include "game/social/friends/SaveFriendlistRequests.h"
#include "game/social/profile/PlayerProfileRequests.h"
#include "game/social/profile/Portraits.h"

namespace game {

namespace {

constexpr std::size_t maximumAmountOfFriendsForBoost = 20;
/// A man's and a woman's.
constexpr int portraitsPerCity = 2;

// Ties the profile to the save system: the figures are refreshed and sent before a switch, and the
// record is written to its file before an upload.
const AddSaveHooks saveHooks({.saveBeforeSwitch = &PlayerProfileController::refreshScoreOfPlayerProfile,
                              .saveBeforeUpload = &PlayerProfileController::saveToJsons});

} // namespace

ENGINE_COMPONENT(PlayerProfileController);

void PlayerProfileController::start() {
    profileHasBeenUpdated = false;
    // Without a nickname the player has not been created, so there is nothing to send. For a
    // profile already accepted the call returns early.
    if (!getNickName().empty()) handlePlayerProfileUpload();

    const std::string scene = baseSceneName();
    if (scene != "CreateStoryProfile" && scene != "test")
        FriendProfilesRequest::GetInstance().requestAllPlayerProfilesFromFriends();
}

void PlayerProfileController::update() {
    // Set only while the account is missing; the call that finds one clears it and sends the
    // profile.
    if (playerProfileRequestNeeded) handlePlayerProfileUpload();
    if (SaveFriendlistRequests::isFriendRequestOpen()) FriendRequest::GetInstance().handleUnfinishedFriendRequests();
}

PlayerProfileController::PlayerSaveData& PlayerProfileController::record() {
    if (loaded) return *loaded;

    loaded = SaveLoadManager::LoadFromJSon<PlayerSaveData>(FileType::Player).value_or(PlayerSaveData{});
    // `getNickName` calls `record` again, which ends at once only because `loaded` is already
    // filled; asking before the assignment would recurse without end. Only the public profile is
    // reset here, and friends and referrals stay as loaded.
    if (getNickName().empty()) loaded->playerProfile = {.sceneIdLastUnlockedLocation = std::string(firstSceneId)};
    return *loaded;
}

void PlayerProfileController::saveToJsons() {
    SaveLoadManager::SaveToJSon(FileType::Player, record());
}

// Portraits go in pairs by city: index 5 gives 5 / 2 = 2, the third city, and is free once that
// city's 'A' business is available. The first city's pair is always free, and an index out of
// range counts as locked.
bool PlayerProfileController::isProfilePictureIndexLocked(int index) {
    if (index < 0 || index >= Portraits::count) return true;
    const Location city = cities.at(static_cast<std::size_t>(index / portraitsPerCity));
    return city != Location::Location1 && !GameManager::isSceneAvailable(businessId('A', city));
}

void PlayerProfileController::changeProfileName(const std::string& newName, bool firstCreation) {
    ownDisplay().name = newName;
    publish(firstCreation);
}

void PlayerProfileController::changeNickName(const std::string& newName, bool firstCreation) {
    ownDisplay().nickName = newName;
    platform::preferences().setString("NickName", newName);
    // Later on, the collection follows the nickname by itself.
    if (firstCreation) CapoManager::setPlayerCapoName(newName);
    publish(firstCreation);
}

// Does not test the lock itself; the chooser passes on only a portrait that it found free.
void PlayerProfileController::changeProfilePicture(int index, bool firstCreation) {
    ownDisplay().pictureIndex = index;
    CapoManager::setProfileSprites(index);
    publish(firstCreation);
}

void PlayerProfileController::setCapoClass(Capo::CapoClass capoClass, bool firstCreation) {
    record().selectedCapoClass = capoClass;
    CapoManager::setPlayerCapoClass(capoClass);
    publish(firstCreation);
}

// During creation the values stay in memory, so the server gets one finished profile and not one
// for each step.
void PlayerProfileController::publish(bool firstCreation) {
    if (firstCreation) return;
    saveToJsons();
    sendPlayerProfile();
}

void PlayerProfileController::setVIPIndex(int newIndex) {
    ownDisplay().vipIndex = newIndex;
    saveToJsons();
}

void PlayerProfileController::setNewLastUnlockedLocation(std::string_view sceneId) {
    record().playerProfile.sceneIdLastUnlockedLocation = sceneId;
    saveToJsons();
}

void PlayerProfileController::restoreProfileName(const std::string& name) {
    ownDisplay().name = name;
    saveToJsons();
}

// Leaves early if the profile is accepted or the account is missing. The user id is part of the
// name, which is why the account has to come first. If the server does not accept the profile, the
// next `start` tries again.
void PlayerProfileController::handlePlayerProfileUpload() {
    const bool isUploaded = getPlayerProfileUploadedState();
    playerProfileRequestNeeded = !isUploaded && !UserController::hasAccount();
    if (isUploaded || playerProfileRequestNeeded) return;

    ownDisplay().name = getNickName() + UserController::GetUserId();
    ownDisplay().vipIndex = ShopItemsManager::vezazClubIndex;
    record().playerProfile.scores = {};
    refreshScoreOfPlayerProfile();
}

void PlayerProfileController::handlePlayerProfileUploaded() {
    // Later acceptances find the flag already set and write nothing.
    if (!std::exchange(record().playerProfileUploaded, true)) saveToJsons();
}

void PlayerProfileController::refreshScoreOfPlayerProfile() {
    refreshPlayerProfileIdleCashStats();
    sendPlayerProfile();
}

void PlayerProfileController::refreshPlayerProfileIdleCashStats() {
    PlayerProfileFriends& profile = record().playerProfile;
    // `cities` and `cityBoards` are read by the same index, so their order must match.
    for (std::size_t city = 0; city < cities.size(); ++city)
        profile.on(cityBoards[city]).score = IdleCashProgressController::getTotalIdleCashForLocation(cities[city]);
    profile.on(Board::MiniGame).score = GameManager::miniGameHighScore;
    profile.on(Board::Event).score = IdleCashProgressController::getIdleCashOfScene(eventSceneId);
    profile.sceneIdLastUnlockedLocation = IdleCashProgressController::getLastUnlockedLocationInGame();
}

void PlayerProfileController::sendPlayerProfile() {
    // The server takes no profile without an account and a name.
    if (UserController::hasAccount() && !display().name.empty())
        PlayerProfileRequests::GetInstance().sendProfileRequest(getPlayerProfile());
}

// Replaces the whole list, and an equal one costs no save.
void PlayerProfileController::addAllFriends(std::vector<PlayerProfileFriends> friends) {
    if (friends == getFriendList()) return;
    record().friendList = std::move(friends);
    saveToJsons();
}

float PlayerProfileController::friendBoostShare() {
    // Five friends give 5 / 20 = 0.25, and thirty are cut to twenty and give 1.
    const std::size_t counted = std::min(getFriendList().size(), maximumAmountOfFriendsForBoost);
    return static_cast<float>(counted) / maximumAmountOfFriendsForBoost;
}

void PlayerProfileController::setAmountOfInvitedPlayers(int amount) {
    // The new amount is stored in either case; the old one only decides whether a save is needed.
    if (std::exchange(record().playersInvited, amount) != amount) saveToJsons();
}

void PlayerProfileController::setNextRewardCollectedForReferrals() {
    ++record().amountOfRefferalRewardsCollected;
    saveToJsons();
}

} // namespace game
