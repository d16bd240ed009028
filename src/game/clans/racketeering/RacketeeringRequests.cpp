/*
 * Sends the requests to start, join, collect and list racketeerings, and applies the answers to
 * RacketeeringManager. A request method stores what the answer will need, marks the form as busy
 * and sends; parseResult later clears the mark, changes the model and tells the panel through
 * RacketeeringScreen. Starting and joining meet in beginRunning. Collecting goes through Claims
 * instead: a claim holding the rewards is opened before the request goes out, and payRacketeering
 * grants them from that claim, so a claim sent again can pay with no panel open.
 */
#include "game/clans/racketeering/RacketeeringRequests.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "game/clans/racketeering/RacketeeringManager.h"
#include "game/foundation/online/analytics/DataForms.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/files/Preferences.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

using engine::Json;

/// The "data" of a reply, which comes as a text of JSON.
Json dataOf(const Json& reply) {
    return Json::parse(reply.at("data").text());
}

std::string statusOf(const Json& reply) {
    return reply.at("status").text();
}

// Needs an active racketeering: value() throws on an empty optional, so beginRunning activates
// before it calls this.
void report(bool created) {
    const Racketeering& active = RacketeeringManager::getActiveRacketeering().value();
    RacketeeringDataForm form{.racketeeringId = active.id,
                              .isUserCreatorOfRacketeering = created,
                              .duration = active.duration,
                              .rarityType = active.rarityType,
                              .amountOfFriendsParticipating = static_cast<int>(active.participatingFriends.size())};
    // front() on an empty vector is undefined, so an offer without expedition rewards leaves the
    // form's field at its default. Of several expedition rewards, the first one is reported.
    if (!active.expeditionRewards.empty())
        form.racketeeringRewards = active.expeditionRewards.front().racketeeringRewards;
    EventTrackingBase::startRacketeeringEventRequest(form);
}

/// The rewards that the claim wrote down, and the end of the racketeering if it still runs.
void payRacketeering(const PendingClaim& claim, const Json& /*answer*/) {
    // The rewards come from the claim and not from the active racketeering, so a claim can still
    // pay after that racketeering has been finished or replaced.
    for (const RacketeeringReward& reward : engine::fromJson<std::vector<RacketeeringReward>>(claim.pays["rewards"]))
        reward.grant();
    // The id check keeps a late answer from ending another racketeering: a claim on 12 that is
    // answered while 15 runs pays its rewards and leaves 15 alone.
    const std::optional<Racketeering>& active = RacketeeringManager::getActiveRacketeering();
    if (active && active->id == claim.thing) RacketeeringManager::finishActiveRacketeering();
}

// The name has to match the one that requestDeactivateRacketeering passes to Claims::open, as it
// ties those claims to these two functions. There is no giveBack, since collecting takes nothing
// from the player beforehand.
const AddClaimKind
    racketeeringClaims({.name = "racketeering", .pay = &payRacketeering, .resend = &DeleteRacketeeringRequest::resend});

/// A start or a join went through: it runs from now on, and counts for the day.
void beginRunning(const Racketeering& racketeering, bool created, int serverId) {
    // Activation comes first because report reads the active racketeering back from the manager.
    RacketeeringManager::activateRacketeering(racketeering, created, serverId);
    report(created);
    RacketeeringManager::addNewRacketeeringToCounter();
}

} // namespace

std::vector<PlayerProfileDisplay> readParticipants(const Json& data) {
    std::vector<PlayerProfileDisplay> participants;
    // Data that is not a list counts as no participants and raises no error.
    if (!data.isArray()) return participants;
    for (const Json& entry : data)
        participants.push_back(PlayerProfileDisplay::createPlayerProfileDisplays(entry));
    return participants;
}

std::string CreateRacketeeringRequest::createRacketeeringJSON(const Racketeering& offer) {
    // Doubled braces are fmt's escape for a single one. Duration 3600 and start 1700000000.0 give
    // {"duration":3600,"timestamp":1700000000,"rarity":"..."} with the reward string set directly
    // after the rarity's closing quote, so a reward string that is not empty has to begin with its
    // own comma.
    return fmt::format("{{\"duration\":{},\"timestamp\":{},\"rarity\":\"{}\"{}}}", offer.duration,
                       engine::toInt64(offer.startDate), rarityName(offer.rarityType),
                       RacketeeringReward::createRewardString(offer.expeditionRewards));
}

// Keeps a copy of the offer, because the answer brings a status and an id and parseResult has to
// start the racketeering from what was asked.
void CreateRacketeeringRequest::createRackteeringRequest(const Racketeering& offer, RacketeeringScreen screen) {
    this->offer = offer;
    this->screen = std::move(screen);
    waitingForResponseOnRacketeeringRequest = true;
    sendPost(accountPath(), createRacketeeringJSON(offer));
}

void CreateRacketeeringRequest::parseResult(const std::string& text) {
    VexLogger::Info("Got  json info:\n" + text);
    waitingForResponseOnRacketeeringRequest = false;
    const Json reply = Json::parse(text);
    if (statusOf(reply) != "added") {
        VexLogger::Error("Upload of racketeering failed");
        screen.tell(screen.openFailedRequestPanel);
        return;
    }
    Racketeering started = offer;
    // The run is counted from the answer and not from when the offer was made. floor drops the
    // fraction: 1700000000.8 becomes 1700000000.
    started.startDate = std::floor(EventTrackingBase::getUnixTimestamp());
    beginRunning(started, true, reply.at("racketeering_id").toInt());
    platform::preferences().setInt("Racketeering", 1);
    screen.tell(screen.refresh);
}

void CreateRacketeeringRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    VexLogger::Error(fmt::format("Racketeering upload failed! {}={}", response.body, response.error));
    waitingForResponseOnRacketeeringRequest = false;
    screen.tell(screen.openFailedRequestPanel);
}

// Opens a claim that records the rewards, then sends it. The parameters hide the members of the
// same name and have been moved from after the first two lines, which is why the hook below is
// reached through this->screen.
void DeleteRacketeeringRequest::requestDeactivateRacketeering(int id, RacketeeringScreen screen,
                                                              std::function<void(const Racketeering&)> onCollected) {
    this->screen = std::move(screen);
    this->onCollected = std::move(onCollected);
    const std::optional<Racketeering>& active = RacketeeringManager::getActiveRacketeering();
    // The rewards are copied into the claim if the id is that of the active racketeering; for
    // another id the claim carries an empty list.
    const std::vector<RacketeeringReward> rewards =
        active && active->id == id ? active->expeditionRewards : std::vector<RacketeeringReward>{};
    const auto claim = Claims::open("racketeering", id, Json::object({{"rewards", engine::toJson(rewards)}}));
    // Without a claim nothing would record what to pay, so no request goes out.
    if (!claim) {
        this->screen.tell(this->screen.openFailedRequestPanel);
        return;
    }
    send(*claim);
}

// Clears the hooks of the last panel, so that the answer to a claim sent again pays without
// calling back into a screen that asked about something else. With a request under way it returns
// first, as racketeeringId and claimId still belong to that one.
void DeleteRacketeeringRequest::resend(const PendingClaim& claim) {
    DeleteRacketeeringRequest& form = GetInstance();
    if (form.waitingForResponse) return;
    form.screen = {};
    form.onCollected = {};
    form.send(claim);
}

void DeleteRacketeeringRequest::send(const PendingClaim& claim) {
    racketeeringId = static_cast<int>(claim.thing);
    claimId = claim.id;
    // Set before either branch, so that resend is also turned away while the end request is still
    // being awaited.
    waitingForResponse = true;
    if (RacketeeringManager::isEndedAtOnce(racketeeringId))
        run(endAtOnceAndCollect(claim.thing, claim.id));
    else
        sendGet(accountPath(claim.thing, claim.id));
}

// Takes the claim's id by value: the coroutine goes on after send has returned, when a reference
// into the caller's claim might dangle. The collect waits for the end request, so the server hears
// of the end first.
engine::Routine DeleteRacketeeringRequest::endAtOnceAndCollect(std::int64_t racketeering, std::string claim) {
    co_await EndRacketeeringRequest::GetInstance().requestEndRacketeering(static_cast<int>(racketeering));
    sendGet(accountPath(racketeering, claim));
}

void DeleteRacketeeringRequest::parseResult(const std::string& text) {
    waitingForResponse = false;
    const std::string status = statusOf(Json::parse(text));
    // A copy and not a reference, because payRacketeering can finish the active racketeering while
    // the claim is answered, and onCollected below still needs its data.
    const std::optional<Racketeering> active = RacketeeringManager::getActiveRacketeering();
    const bool isRunning = active && active->id == racketeeringId;
    if (status == "deleted") {
        // False means that this claim was settled earlier, so onCollected is not called a second
        // time.
        if (!Claims::answered(claimId)) {
            VexLogger::Info(fmt::format("Racketeering {} was collected before", racketeeringId));
            return;
        }
        VexLogger::Info("Successfully deleted racketeering");
        // Checks the panel by hand, since RacketeeringScreen::tell takes hooks without parameters
        // and this one receives the racketeering.
        if (isRunning && screen.panel && onCollected) onCollected(*active);
        return;
    }
    // Any status but "deleted" refuses the claim. Just "racketeering_not_found" also ends the
    // racketeering below; with other answers it runs on.
    Claims::refused(claimId);
    if (status == "racketeering_not_found") {
        VexLogger::Error(fmt::format("Didn't found racketeering to delete with id = {}", racketeeringId));
        // It is no longer there to collect: another game on the same account has taken it.
        if (isRunning) RacketeeringManager::finishActiveRacketeering();
        screen.tell(screen.openTakenElsewhereNote);
        screen.tell(screen.refresh);
        return;
    }
    VexLogger::Error(status);
    screen.tell(screen.openFailedRequestPanel);
}

// Leaves the claim neither answered nor refused, because a failed transfer does not tell whether
// the server handled the request.
void DeleteRacketeeringRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    waitingForResponse = false;
    screen.tell(screen.openFailedRequestPanel);
}

void GetFriendsRacketeering::requestFriendRacketeerings() {
    hasResult = false;
    sendGet(accountPath());
}

// Looks the name up in reverse, by comparing it with rarityName of the four values. The match is
// exact, and an unknown name is logged and counts as Common.
Rarity GetFriendsRacketeering::getRarityByName(std::string_view name) {
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
        if (rarityName(rarity) == name) return rarity;
    }
    VexLogger::Error(fmt::format("Didnt found rarity for name = {}", name));
    return Rarity::Common;
}

// Reads a list of 15 values by position: 0 the id, 1 and 2 the owner's name and picture, 3 the
// duration, 4 the start, 5 the rarity's name, 7 to 13 the rewards and 14 the owner's VIP index.
std::optional<FriendRacketeering> GetFriendsRacketeering::createFriendRacketeerings(const Json& entry) {
    constexpr std::size_t valueCount = 15;
    checkMemberCount(entry, valueCount, "createFriendRacketeerings");
    const int id = entry.at(0).toInt();
    const std::vector<int>& collected = RacketeeringManager::getRacketeeringIdsAlreadyParticipated();
    if (std::ranges::find(collected, id) != collected.end()) return std::nullopt;

    const auto index = [&entry](std::size_t position) { return entry.at(position).toInt(); };
    constexpr std::size_t vipPosition = 14;
    const PlayerProfileDisplay owner(readPlayerName(entry.at(1)), index(2), index(vipPosition), "");
    Racketeering racketeering{.duration = index(3),
                              .expeditionRewards = RacketeeringReward::getRacketeeringRewardFromFriends(
                                  index(7), index(8), index(9), index(10), index(11), index(12), index(13)),
                              .isActive = true,
                              .rarityType = getRarityByName(entry.at(5).text()),
                              .startDate = static_cast<double>(index(4)),
                              .id = id};
    return FriendRacketeering{owner, index(6), std::move(racketeering)};
}

void GetFriendsRacketeering::parseResult(const std::string& text) {
    VexLogger::Info(text);
    hasResult = true;
    const Json reply = Json::parse(text);
    const std::string status = statusOf(reply);
    const Json data = dataOf(reply);
    // A "found_friends" whose data is not a list falls through to the error branch. Entries that
    // come back as nullopt are left out, so the list handed over can be shorter than the reply or
    // empty.
    if (status == "found_friends" && data.isArray()) {
        std::vector<FriendRacketeering> list;
        for (const Json& entry : data) {
            if (auto found = createFriendRacketeerings(entry)) list.push_back(std::move(*found));
        }
        RacketeeringManager::setFriendRacketeerings(std::move(list));
    } else if (status == "not_found") {
        VexLogger::Info("Didn't found active racketeering");
    } else {
        VexLogger::Error(reply.at("data").text());
    }
}

void GetPlayerRacketeeringRequest::requestActiveRacketeering() {
    hasResult = false;
    sendGet(accountPath());
}

void GetPlayerRacketeeringRequest::parseResult(const std::string& text) {
    VexLogger::Info(text);
    // An answer that cannot be read ends the request as well, so that the reload button works again.
    hasResult = true;
    const Json reply = Json::parse(text);
    const std::string status = statusOf(reply);
    const std::string data = reply.at("data").text();
    // "found" with "[]" matches none of the three branches: nothing is refreshed and nothing is
    // logged as an error.
    if (status == "found" && data != "[]") {
        RacketeeringManager::refreshActiveRacketeering(readParticipants(Json::parse(data)));
    } else if (status == "not_found") {
        VexLogger::Info("Didn't found active racketeering");
    } else if (status != "found") {
        VexLogger::Error(data);
    }
}

void JoinRacketeeringRequest::requestJoinRacketeering(const Racketeering& racketeering, RacketeeringScreen screen) {
    // Kept because the answer to a join lists the participants and not the racketeering itself.
    racketeeringToJoin = racketeering;
    this->screen = std::move(screen);
    waitingForResponse = true;
    sendGet(accountPath(racketeering.id));
}

void JoinRacketeeringRequest::parseResult(const std::string& text) {
    VexLogger::Info(text);
    waitingForResponse = false;
    const Json reply = Json::parse(text);
    const std::string status = statusOf(reply);
    const Json data = dataOf(reply);
    if (status == "updated" && data.isArray()) {
        // A joined racketeering already has its id from the server, so that id is passed on. It
        // has to be active before its participants are refreshed, and the view follows last.
        beginRunning(racketeeringToJoin, false, racketeeringToJoin.id);
        RacketeeringManager::refreshActiveRacketeering(readParticipants(data));
        screen.tell(screen.refresh);
    } else if (status == "racketeering_full") {
        VexLogger::Info("Racketeering full");
        screen.tell(screen.openMaxUsersJoinedPanel);
    } else {
        VexLogger::Error(reply.at("data").text());
        screen.tell(screen.openFailedRequestPanel);
    }
}

void JoinRacketeeringRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    waitingForResponse = false;
    screen.tell(screen.openFailedRequestPanel);
}

} // namespace game
