/*
 * Keeps a saved queue of friend requests in parallel lists, where one index describes one request
 * across them. Adding or finishing a request changes the lists together, updates the open flag and
 * writes the file. Reading the front takes nothing off the queue. Access goes through queue(), so
 * no separate load call has to come first.
 */
#include "game/social/friends/SaveFriendlistRequests.h"

#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/util/VexLogger.h"

#include <algorithm>

namespace game {

namespace {

const AddSaveHooks saveHooks({.saveBeforeUpload = &SaveFriendlistRequests::saveToJSON});

} // namespace

// Makes both flag lists as long as the id list, so that an index valid for an id is valid for its
// flags: 3 ids with 1 flag gain two false ones.
void SaveFriendlistRequests::SaveFriendList::afterLoad() {
    _wereFirstInstalls.resize(_requestorUserIds.size());
    _wereReinstalls.resize(_requestorUserIds.size());
}

SaveFriendlistRequests::SaveFriendList& SaveFriendlistRequests::queue() {
    // A load that yields nothing leaves an empty list in loaded, so the file is not read again.
    if (!loaded)
        loaded = SaveLoadManager::LoadFromJSon<SaveFriendList>(FileType::FriendRequests).value_or(SaveFriendList{});
    return *loaded;
}

void SaveFriendlistRequests::saveToJSON() {
    SaveLoadManager::SaveToJSon(FileType::FriendRequests, queue());
}

void SaveFriendlistRequests::saveFailedFriendRequest(const FriendRequestData& request) {
    SaveFriendList& list = queue();
    // A requestor already queued keeps the flags of the first save.
    if (std::ranges::count(list._requestorUserIds, request.requestorUserId) > 0) return;
    VexLogger::Info("save of friend request from user with userid = " + request.requestorUserId + " was needed!");

    list._requestOpen = true;
    list._requestorUserIds.push_back(request.requestorUserId);
    list._wereFirstInstalls.push_back(request.install);
    list._wereReinstalls.push_back(request.reinstall);
    saveToJSON();
}

void SaveFriendlistRequests::finishedFriendRequest(const std::string& requestorUserId) {
    SaveFriendList& list = queue();
    const auto found = std::ranges::find(list._requestorUserIds, requestorUserId);
    if (found == list._requestorUserIds.end() && list._requestOpen)
        VexLogger::Info("Didn't found userid from request in saved list!");
    if (found != list._requestorUserIds.end()) {
        // The position is taken before the erase, which invalidates found.
        const auto position = found - list._requestorUserIds.begin();
        list._requestorUserIds.erase(found);
        list._wereFirstInstalls.erase(list._wereFirstInstalls.begin() + position);
        list._wereReinstalls.erase(list._wereReinstalls.begin() + position);
    }
    list._requestOpen = !list._requestorUserIds.empty();
    saveToJSON();
}

// Returns the same front request until finishedFriendRequest removes it.
std::optional<FriendRequestData> SaveFriendlistRequests::handleUnfinishedFriendRequests() {
    SaveFriendList& list = queue();
    if (!list._requestOpen) return std::nullopt;
    if (list._requestorUserIds.empty()) {
        VexLogger::Error("request open even tho userid list is empty!!!");
        list._requestOpen = false;
        return std::nullopt;
    }
    return FriendRequestData{list._requestorUserIds[0], list._wereFirstInstalls[0], list._wereReinstalls[0]};
}

} // namespace game
