#include "game/social/friends/FriendRequests.h"

#include "game/foundation/online/account/UserController.h"
#include "game/foundation/util/VexLogger.h"
#include "game/social/profile/PlayerProfileController.h"

namespace game {

namespace {

using engine::Json;

std::string_view flagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

void FriendProfilesRequest::requestAllPlayerProfilesFromFriends() {
    if (UserController::hasAccount()) sendGet(accountPath());
}

void FriendProfilesRequest::parseResult(const std::string& text) {
    const Json answer = Json::parse(cleanJSONString(text));
    if (!answer.isArray()) return;

    const Json& referrals = answer.at(0);
    if (referrals.size() > 1) VexLogger::Error("Wrong json in results!");
    PlayerProfileController::setAmountOfInvitedPlayers(referrals.at(0).toInt());
}

void FriendRequest::createFriendRequest(const std::string& requestorUserId, bool install, bool reinstall) {
    const FriendRequestData request{requestorUserId, install, reinstall};
    if (!UserController::hasAccount() || waitingForResponseOnFriendRequest) {
        SaveFriendlistRequests::saveFailedFriendRequest(request);
        attemptEnded(Outcome::Queued);
        return;
    }
    _friendRequestData = request;
    waitingForResponseOnFriendRequest = true;
    sendGet(accountPath(requestorUserId, flagText(install), flagText(reinstall)));
}

void FriendRequest::handleUnfinishedFriendRequests() {
    const auto request = SaveFriendlistRequests::handleUnfinishedFriendRequests();
    if (request && !waitingForResponseOnFriendRequest)
        createFriendRequest(request->requestorUserId, request->install, request->reinstall);
}

void FriendRequest::parseResult(const std::string& text) {
    const Json answer = Json::parse(text);
    const std::string status = answer["status"].text();
    if (status == "added") {
        FriendProfilesRequest::GetInstance().requestAllPlayerProfilesFromFriends();
        endAttempt(Outcome::Added);
    } else if (status == "already_exists") {
        endAttempt(Outcome::AlreadyExists);
    } else {
        VexLogger::Error(answer.contains("status")
                             ? "Friendlist request failed: status failed. Saving data to JSONs"
                             : "Friendlist request failed: no status found. Saving data to JSONs");
        endAttempt(Outcome::Queued);
    }
}

void FriendRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    endAttempt(Outcome::Queued);
}

void FriendRequest::endAttempt(Outcome outcome) {
    waitingForResponseOnFriendRequest = false;
    if (outcome == Outcome::Queued)
        SaveFriendlistRequests::saveFailedFriendRequest(_friendRequestData);
    else
        SaveFriendlistRequests::finishedFriendRequest(_friendRequestData.requestorUserId);
    attemptEnded(outcome);
}

} // namespace game
