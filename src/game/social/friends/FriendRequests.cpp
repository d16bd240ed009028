/*
 * Talks to the server about friendships: one request asks how many players were invited, the other
 * reports a new friendship. One friend request is under way at a time; what cannot be sent or
 * fails goes to SaveFriendlistRequests, from where handleUnfinishedFriendRequests takes it up
 * again. Once a friendship is added, the number of invited players is asked for anew.
 */
#include "game/social/friends/FriendRequests.h"

#include "game/foundation/online/account/UserController.h"
#include "game/foundation/util/VexLogger.h"
#include "game/social/profile/PlayerProfileController.h"

#include <fmt/format.h>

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
    VexLogger::Info("Friend profiles request JSON string = " + text);
    const Json answer = Json::parse(cleanJSONString(text));
    if (!answer.isArray()) return;

    // The count sits in an array within an array: [[7]] gives 7. A longer inner array is logged,
    // and its first number is used all the same.
    const Json& referrals = answer.at(0);
    if (referrals.size() > 1) VexLogger::Error("Wrong json in results!");
    PlayerProfileController::setAmountOfInvitedPlayers(referrals.at(0).toInt());
}

void FriendRequest::createFriendRequest(const std::string& requestorUserId, bool install, bool reinstall) {
    const FriendRequestData request{requestorUserId, install, reinstall};
    VexLogger::Info(
        fmt::format("friendRequestData ={}, {}, {}", requestorUserId, flagText(install), flagText(reinstall)));
    const bool hasAccount = UserController::hasAccount();
    if (!hasAccount) VexLogger::Info("createFriendRequest didn't found userid, saving friend request to JSON");
    // One request at a time: another waits in the queue.
    if (!hasAccount || waitingForResponseOnFriendRequest) {
        // endAttempt would be wrong here: it would clear the flag of a request still under way and
        // queue that one's data instead of this one's.
        SaveFriendlistRequests::saveFailedFriendRequest(request);
        attemptEnded(Outcome::Queued);
        return;
    }
    VexLogger::Info("createFriendRequest found userid =" + UserController::GetUserId());
    VexLogger::Info(fmt::format("FriendRequestController.Request({}, {}, {})", requestorUserId, flagText(install),
                                flagText(reinstall)));
    // Data and flag are set before sending, since endAttempt needs the data to queue or finish the
    // request, whichever way the answer goes.
    _friendRequestData = request;
    waitingForResponseOnFriendRequest = true;
    sendGet(accountPath(requestorUserId, flagText(install), flagText(reinstall)));
}

void FriendRequest::handleUnfinishedFriendRequests() {
    const auto request = SaveFriendlistRequests::handleUnfinishedFriendRequests();
    if (!request || waitingForResponseOnFriendRequest) return;
    VexLogger::Info("handleUnfinishedFriendRequest with user requestor = " + request->requestorUserId);
    createFriendRequest(request->requestorUserId, request->install, request->reinstall);
}

void FriendRequest::parseResult(const std::string& text) {
    const Json answer = Json::parse(text);
    const std::string status = answer["status"].text();
    if (status == "added") {
        VexLogger::Info("Friendlist request successfull");
        FriendProfilesRequest::GetInstance().requestAllPlayerProfilesFromFriends();
        endAttempt(Outcome::Added);
    } else if (status == "already_exists") {
        // A friendship that exists already is a final answer, so the request is finished rather
        // than queued.
        VexLogger::Info("Friendlist request failed: friendship already exists!");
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
    // Without this the flag would stay set, and later requests would be queued without being sent.
    endAttempt(Outcome::Queued);
}

void FriendRequest::endAttempt(Outcome outcome) {
    // Cleared before the event goes out, so that a listener can send the next request from its
    // handler.
    waitingForResponseOnFriendRequest = false;
    if (outcome == Outcome::Queued)
        SaveFriendlistRequests::saveFailedFriendRequest(_friendRequestData);
    else
        SaveFriendlistRequests::finishedFriendRequest(_friendRequestData.requestorUserId);
    attemptEnded(outcome);
}

} // namespace game
