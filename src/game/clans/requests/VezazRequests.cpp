/*
 * Carries the clan requests to the server: listing, searching, founding, joining, quitting,
 * changing roles, updating and buying rewards. Forms built on BusyClanForm let one request out at
 * a time through claim(), while those on ClanPostForm have no such gate. Both hand the status of a
 * reply to the form's answer() and end an HTTP error in fail(); answers update VezazController and
 * call hooks on the panel that asked. Founding costs money, so it also opens a PendingClaim that
 * holds the price and the posted form until the server's answer settles it.
 */
#include "game/clans/requests/VezazRequests.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "game/clans/model/VezazController.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"

#include <fmt/format.h>

namespace game {

namespace {

using engine::Json;
using Role = VezazMember::Role;

int number(Role role) {
    return static_cast<int>(role);
}

constexpr std::string_view foundingKind = "founding";

/// The game save may hold the money with the price taken, written with the founding's claim or by a save since.
void givePriceBack(double price) {
    // The money is added before the save, or the file would keep the lower amount.
    GameManager::addBossMoney(price);
    SaveLoadManager::saveGameAndScene();
}

/// The server founded the family, with the player as its boss; the price stays taken.
void payFounding(const PendingClaim& /*founding*/, const Json& answer) {
    // The role is set here and not read from the answer: whoever founds a family is its boss.
    VezazController::createVezazObject(answer.at("vezazFamilyId").toInt(), Role::BOSS,
                                       answer.at("vezazMemberId").toInt(), answer.at("timestampMemberSince").toInt());
}

void giveFoundingBack(const PendingClaim& founding) {
    // The price is read from the claim and not from the current constant. A founding that took 500
    // gives back 500, even if the constant has since become 800.
    givePriceBack(founding.pays.at("price").toDouble());
}

// Ties the kind to its three outcomes: payFounding when the server has founded the family,
// giveFoundingBack when it refused, and resend while no answer is known.
const AddClaimKind foundingClaims(
    {.name = foundingKind, .pay = &payFounding, .resend = &CreateVezazRequest::resend, .giveBack = &giveFoundingBack});

/// What a POST form logs first of a request that failed: what came back and why.
constexpr std::string_view failedPost = "Direr upload failed! ";

void logFailedPost(std::string_view line, const platform::HttpResponse& response) {
    VexLogger::Error(fmt::format("{}{}={}", line, response.body, response.error));
}

std::string errorOf(const Json& reply) {
    // A null error gives an empty text, so the log lines that append it need no check of their
    // own.
    return reply["error"].isNull() ? "" : reply["error"].text();
}

/// A role or a clan type as the server wrote it; an unknown one counts as the last.
template <class Enum>
Enum readEnum(const Json& value, Enum last) {
    // The range is checked on the int, before the cast, and assumes values that run from 0 to last
    // without gaps. With a last of 3, both -1 and 9 give 3, while 2 stays 2. So an unknown role
    // reads as QUITTED and an unknown clan type as CLOSED.
    const int read = value.toInt();
    return read < 0 || read > static_cast<int>(last) ? last : static_cast<Enum>(read);
}

} // namespace

// Does nothing without a failureParent, so forms can call it whether or not a screen was given.
void ClanPanel::showFailure() const {
    if (failureParent) FormBase::openNoInternetConnectionPrefab(*failureParent);
}

// The gate for one request at a time, unrelated to the saved claims of Claims. The first call gets
// true and a second one before the reply gets false. Whoever gets true has to send, because the
// reply or the HTTP error is what opens the gate again.
bool BusyClanForm::claim() {
    if (!hasResult) return false;
    hasResult = false;
    return true;
}

void BusyClanForm::parseResult(const std::string& text) {
    if (logsReplies) VexLogger::Info("parseResult, get vezazInfo = " + text);
    const Json reply = Json::parse(text);
    // Opened before answer() runs, because an answer may send the next request at once, as
    // CreateVezazRequest does with an older founding. A reply without a status opens the gate too,
    // but calls no answer().
    hasResult = true;
    if (const Json* status = reply.find("status")) answer(status->text(), reply);
}

void BusyClanForm::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    VexLogger::Error(errorLine + response.error);
    // Opened before fail(), so that a hook called from there can already start another try.
    hasResult = true;
    fail();
}

void ClanPostForm::send(const Json& body) {
    sendPost(accountPath(), body.dump());
}

std::string_view ClanPostForm::failureLine() const {
    return failedPost;
}

void ClanPostForm::parseResult(const std::string& text) {
    const Json reply = Json::parse(text);
    if (const Json* status = reply.find("status")) answer(status->text(), reply);
}

// Logs the body and the error first, then the form's own errorLine, and leaves the reaction on
// screen to fail().
void ClanPostForm::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    logFailedPost(failureLine(), response);
    VexLogger::Error(errorLine + response.error);
    fail();
}

void GetAllMafiasRequest::getAllMafiasOnPage(int page, ClanPanel lobby,
                                             std::function<void(const std::vector<VezazFamily>&)> onPage) {
    // Returns before anything is stored, so the request under way keeps its page, lobby and hook.
    if (!claim()) return;
    this->page = page;
    _noClanPanelController = std::move(lobby);
    this->onPage = std::move(onPage);
    VexLogger::Info(
        fmt::format("GetAllMafiasRequest, getApiParameterString = /{}/{}", UserController::GetUserId(), page));
    sendGet(accountPath(page));
}

void GetAllMafiasRequest::answer(const std::string& status, const Json& reply) {
    if (status == "success") {
        _noClanPanelController.tell(onPage, VezazFamily::createVezazFamilyInfo(reply["mafias"]));
        return;
    }
    VexLogger::Error("Get all mafias with error = " + errorOf(reply));
    fail();
}

void GetAllMafiasRequest::fail() {
    _noClanPanelController.showFailure();
}

// Posts the query in the body, since it is free text and not a number like the path parts of the
// other requests. There is no claim() here: a new search replaces the stored lobby and hook.
void FindVezazByNameRequest::searchForVezazByNameRequest(const std::string& searchQuery, ClanPanel lobby,
                                                         std::function<void(const std::vector<VezazFamily>&)> onHits) {
    _noClanPanelController = std::move(lobby);
    this->onHits = std::move(onHits);
    send(Json::object({{"searchQuery", searchQuery}}));
}

void FindVezazByNameRequest::answer(const std::string& status, const Json& reply) {
    if (status == "success") {
        _noClanPanelController.tell(onHits, VezazFamily::createVezazFamilyInfo(reply["mafias"]));
        return;
    }
    VexLogger::Error("Finding of mafia by name failed");
    fail();
}

void FindVezazByNameRequest::fail() {
    _noClanPanelController.showFailure();
}

void GetVezazInfoRequest::getVezazInfos(int vezazId, ClanPanel screen,
                                        std::function<void(const VezazFamily&)> setVezazInformation) {
    if (!claim()) return;
    vezazIdToRequest = vezazId;
    _vezazInfoBase = std::move(screen);
    this->setVezazInformation = std::move(setVezazInformation);
    sendGet(accountPath(vezazId));
}

void GetVezazInfoRequest::answer(const std::string& status, const Json& reply) {
    // Another status is logged and calls no hook, and the family known so far stays as it is.
    if (status != "vezaz_found") {
        VexLogger::Error("Getting the mafia failed with status = " + status);
        return;
    }
    const VezazFamily family = createVezazFamilyInfo(reply.at("data"));
    // With the panel still there, its hook receives the family. With the panel gone, the player's
    // own record is followed here instead, provided that the answer is about his own family.
    if (_vezazInfoBase.panel) {
        _vezazInfoBase.tell(setVezazInformation, family);
    } else if (VezazController::isPlayerVezazMember() && family.id == VezazController::getVezazId()) {
        VezazController::followOwnRecord(family.vezazMembers);
    }
    VezazController::setVezazFamily(family);
}

// Reads 8 values by position. The order differs from the struct's: the description is 5, the type
// 6 and the members 7, so the fields below are not filled in counting order.
VezazFamily GetVezazInfoRequest::createVezazFamilyInfo(const Json& data) {
    constexpr std::size_t valueCount = 8;
    checkMemberCount(data, valueCount, "createVezazFamilyInfo");
    return {.id = data.at(0).toInt(),
            .vezazName = readPlayerName(data.at(1)),
            .logoIndex = data.at(2).toInt(),
            .experiencePoints = data.at(3).toInt(),
            .valuePoints = data.at(4).toInt(),
            .vezazMembers = createVezazMemberList(data.at(7)),
            .vezazDescription = data.at(5).text(),
            .type = readEnum(data.at(6), VezazFamily::VezazType::CLOSED)};
}

std::vector<VezazMember> GetVezazInfoRequest::createVezazMemberList(const Json& entries) {
    std::vector<VezazMember> members;
    // Entries that are not a list give a family without members, not an error.
    if (!entries.isArray()) return members;
    for (const Json& entry : entries)
        members.push_back(createVezazMember(entry));
    return members;
}

// Reads 13 values by position: 0 the id, 1 the name, 3 to 6 and 12 the scores per board, 7 the
// last unlocked location, 9 the role, 10 the time of joining and 11 the points earned for the
// family.
VezazMember GetVezazInfoRequest::createVezazMember(const Json& entry) {
    constexpr std::size_t valueCount = 13;
    checkMemberCount(entry, valueCount, "createVezazMember");
    PlayerProfileFriends profile{.playerProfileDisplay = PlayerProfileDisplay(
                                     readPlayerName(entry.at(1)), entry.at(2).toInt(), entry.at(8).toInt(), ""),
                                 .sceneIdLastUnlockedLocation = entry.at(7).text()};
    // Writes into profile through the reference it captured, so the five calls have to come before
    // the return copies profile into the member.
    const auto score = [&](Board board, std::size_t position) {
        profile.on(board).score = entry.at(position).toDouble();
    };
    constexpr std::size_t miamiPosition = 12;
    score(Board::NewYork, 3);
    score(Board::Chicago, 4);
    score(Board::Hollywood, 5);
    score(Board::LasVegas, 6);
    // Miami's score stands at position 12, apart from the other four at 3 to 6.
    score(Board::Miami, miamiPosition);
    return {.playerProfile = profile,
            .id = entry.at(0).toInt(),
            .userRole = readEnum(entry.at(9), Role::QUITTED),
            .timestampMemberSince = entry.at(10).toInt(),
            .pointsEarnedForFamily = entry.at(11).toInt()};
}

void GetVezazRewardsRequest::getVezazRewards(int vezazId) {
    if (!claim()) return;
    vezazIdToRequest = vezazId;
    sendGet(accountPath(vezazId));
}

VezazReward GetVezazRewardsRequest::createVezazReward(const Json& entry) {
    constexpr std::size_t valueCount = 3;
    checkMemberCount(entry, valueCount, "createVezazReward");
    // Kind and level are clamped to the nearest valid value, unlike roles and clan types, which
    // fall back to the last. A kind of -2 becomes 0, a level of 0 becomes 1, and a level above
    // highestLevel becomes highestLevel.
    const int lastKind = VezazReward::kindCount - 1;
    return {.timeBought = entry.at(1).toInt(),
            .vezazRewardType = VezazReward::getVezazReward(std::clamp(entry.at(0).toInt(), 0, lastKind)),
            .level = std::clamp(entry.at(2).toInt(), 1, VezazReward::highestLevel)};
}

void GetVezazRewardsRequest::answer(const std::string& status, const Json& reply) {
    if (status != "success") {
        VexLogger::Error("Getting the mafia's rewards failed with status = " + status);
        return;
    }
    std::vector<VezazReward> rewards;
    const Json& entries = reply["rewards"];
    if (entries.isArray()) {
        for (const Json& entry : entries)
            rewards.push_back(createVezazReward(entry));
    } else {
        VexLogger::Error("Wrong json in results for createVezazFamilyInfo()is not an array!");
    }
    // Replaces the earlier list instead of adding to it, so asking twice gives no duplicates.
    // Entries that were not a list have been logged above and leave an empty list here.
    allVezazRewards = rewards;
    VezazController::setItemsBought(allVezazRewards);
}

void CreateVezazRequest::createVezazRequest(const VezazFamily& newVezazToCreate, ClanPanel createClanPanel,
                                            Hooks hooks) {
    _createClanPanelController = std::move(createClanPanel);
    this->hooks = std::move(hooks);
    // The form goes into the claim as well, so that a founding sent again posts the same name,
    // description, logo and type without the panel that made them.
    const Json form = Json::object({{"vezazName", newVezazToCreate.vezazName},
                                    {"vezazDescription", newVezazToCreate.vezazDescription},
                                    {"vezazLogoIndex", newVezazToCreate.logoIndex},
                                    {"vezazType", static_cast<int>(newVezazToCreate.type)}});
    // Declared outside the block because it is needed after the batch, which ends at the closing
    // brace, before anything is sent.
    std::optional<PendingClaim> founding;
    {
        // The price that the tap took reaches the disk with the claim that keeps or gives it back.
        const SaveBatch batch;
        SaveLoadManager::saveGameAndScene();
        founding = Claims::openAnother(foundingKind,
                                       Json::object({{"price", VezazFamily::priceForCreatingVezaz}, {"form", form}}));
    }
    // Without a claim there is no record that could return the price later, so it is given back
    // now and nothing is sent.
    if (!founding) {
        givePriceBack(VezazFamily::priceForCreatingVezaz);
        fail();
        return;
    }
    send(*founding);
}

// Sends a saved founding with no panel and no hooks, so its answer changes the game without
// touching a screen. With a request under way it leaves that one's hooks in place.
void CreateVezazRequest::resend(const PendingClaim& founding) {
    CreateVezazRequest& form = GetInstance();
    if (!form.isRequestDone()) return;
    form._createClanPanelController = {};
    form.hooks = {};
    form.send(founding);
}

void CreateVezazRequest::send(const PendingClaim& founding) {
    // Another founding is out: this one waits for the next start.
    if (!claim()) return;
    // Set after claim() has let the request through. Set earlier, it would replace the id of a
    // founding still under way, whose answer would then settle the wrong claim.
    claimId = founding.id;
    // Posts just the form; the price in the claim is kept for giving back and is not sent.
    sendPost(accountPath(founding.id), founding.pays.at("form").dump());
}

void CreateVezazRequest::parseHTTPError(const platform::HttpResponse& response) {
    // Adds the body of the response to the log, which the base method leaves out; the base then
    // opens the gate and calls fail().
    logFailedPost(failedPost, response);
    BusyClanForm::parseHTTPError(response);
}

void CreateVezazRequest::answer(const std::string& status, const Json& reply) {
    if (status == "added") {
        // A second answer to the same founding changes nothing.
        if (Claims::answered(claimId, reply)) _createClanPanelController.tell(hooks.closeCreateVezazClanPanel);
        // One founding goes at a time: the next that got no answer goes now.
        Claims::resendOf(foundingKind);
        return;
    }
    // Comes before the look at the pending foundings, so that the one just turned down is not
    // picked as the older one. Say A lost its answer and B is refused: B is settled here, then A
    // is sent.
    Claims::refused(claimId);
    // An older founding whose answer was lost may have founded the player's family, which is why this one was turned
    // down: the form shows what that one brings instead.
    const std::vector<PendingClaim> older = Claims::pendingOf(foundingKind);
    // The panel and hooks stay set, so the screen hears what becomes of the older founding. The
    // refusal of this one is not shown.
    if (!older.empty()) {
        send(older.front());
        return;
    }
    showRefusal(status, reply);
}

void CreateVezazRequest::showRefusal(const std::string& status, const Json& reply) {
    // Told before the cases are separated, so the form can be used again whatever the reason for
    // the refusal was.
    _createClanPanelController.tell(hooks.allowAnotherTry);
    if (status == "duplicate_key") {
        _createClanPanelController.tell(hooks.openDuplicateKeyPanel);
        return;
    }
    if (status == "failed") {
        VexLogger::Error("Creating of mafia was refused: " + errorOf(reply));
        _createClanPanelController.tell(hooks.openRefusedPanel);
        return;
    }
    VexLogger::Error("Creating of mafia failed");
    _createClanPanelController.showFailure();
}

void CreateVezazRequest::fail() {
    // Gives nothing back. A founding that went out may have founded the family all the same: its open claim keeps the
    // price until an answer to it is heard. One that the disk did not take has given its price back already.
    _createClanPanelController.showFailure();
    _createClanPanelController.tell(hooks.allowAnotherTry);
}

void JoinVezazRequestController::joinVezazRequest(int vezazId, Role role, int maxAmountOfMembers, ClanPanel hub,
                                                  Hooks hooks, const std::optional<VezazInvitation>& invitation) {
    // A member of a family sends nothing, and none of the hooks is called.
    if (VezazController::isPlayerVezazMember()) return;
    _vezazClanPanelController = std::move(hub);
    this->hooks = std::move(hooks);
    // Kept for the answer, from which the ids and the time of joining are read but not the role.
    joinedWithRole = role;
    Json body =
        Json::object({{"vezazId", vezazId}, {"role", number(role)}, {"maxAmountOfMembers", maxAmountOfMembers}});
    // The inviter and the proof go out together or not at all; a join without an invitation leaves
    // both keys out of the body.
    if (invitation) {
        body.set("requestorUserId", invitation->inviterUserId);
        body.set("invitationProof", invitation->proof);
    }
    send(body);
}

void JoinVezazRequestController::answer(const std::string& status, const Json& reply) {
    // The statuses are compared letter by letter, so "to_many_members" has to stay spelled as it
    // is. Closed families and missing invitations share one hook, which gets the reason as a
    // JoinRefusal; a status not listed here counts as a failure.
    if (status == "added") {
        VezazController::createVezazObject(reply.at("vezazFamilyId").toInt(), joinedWithRole,
                                           reply.at("vezazMemberId").toInt(), reply.at("timestampMemberSince").toInt());
        _vezazClanPanelController.tell(hooks.onJoiningVezaz);
    } else if (status == "to_many_members") {
        VexLogger::Info("To many members joined!");
        _vezazClanPanelController.tell(hooks.openTooManyMembersJoinedPanel);
    } else if (status == "invitation_needed" || status == "vezaz_closed") {
        VexLogger::Info("The family turned the join down: " + status);
        _vezazClanPanelController.tell(hooks.openJoinRefusedPanel,
                                       status == "vezaz_closed" ? JoinRefusal::Closed : JoinRefusal::InvitationNeeded);
    } else {
        VexLogger::Error("Joing to mafia failed");
        fail();
    }
}

void JoinVezazRequestController::fail() {
    _vezazClanPanelController.showFailure();
}

void QuitVezazRequest::quitVezazRequest(int vezazId, int memberId, Role currentRoleInVezaz, bool isKickingPlayer,
                                        ClanPanel hub, Hooks hooks) {
    if (!claim()) return;
    this->isKickingPlayer = isKickingPlayer;
    _vezazClanPanelController = std::move(hub);
    this->hooks = std::move(hooks);
    sendGet(accountPath(vezazId, memberId, number(currentRoleInVezaz)));
}

void QuitVezazRequest::answer(const std::string& status, const Json& /*reply*/) {
    if (status == "vezaz_quitted") {
        // The same request serves quitting and kicking. When another member is kicked, the
        // player's own membership has to stay, so just the view is reloaded. When the player
        // quits, the model changes before the reload reads it.
        if (!isKickingPlayer) VezazController::quitVezaz();
        _vezazClanPanelController.tell(hooks.reload);
    } else if (status == "not_enough_admins") {
        _vezazClanPanelController.tell(hooks.openNotEnoughAdminsPanel);
    } else {
        VexLogger::Error("Qutting from mafia failed");
        fail();
    }
}

void RoleUpdateVezazMemberRequest::updateVezazMemberRequest(int memberId, Role role, ClanPanel hub,
                                                            std::function<void()> reloadAfterUpdatingClanMember) {
    if (!claim()) return;
    newVezazRoleForMember = role;
    _vezazClanPanelController = std::move(hub);
    this->reloadAfterUpdatingClanMember = std::move(reloadAfterUpdatingClanMember);
    // Sends the member to change, the new role and the player's own member id, in that order.
    sendGet(accountPath(memberId, number(role), VezazController::getMemberId()));
}

void RoleUpdateVezazMemberRequest::answer(const std::string& status, const Json& /*reply*/) {
    if (status != "member_updated") {
        VexLogger::Error("updating from mafia member failed");
        fail();
        return;
    }
    // Making another member the boss costs the player that role, so his own role is lowered before
    // the panel reloads.
    if (newVezazRoleForMember == Role::BOSS) VezazController::setBossToUnderBoss();
    _vezazClanPanelController.tell(reloadAfterUpdatingClanMember);
}

void UpdateVezazRequest::updateVezazRequest(const VezazFamily& newVezazToCreate, ClanPanel hub, Hooks hooks) {
    _vezazClanPanelController = std::move(hub);
    this->hooks = std::move(hooks);
    // Sends the whole description of the family, not just what changed; vezazId tells which family
    // it is for.
    send(Json::object({{"vezazName", newVezazToCreate.vezazName},
                       {"vezazId", newVezazToCreate.id},
                       {"vezazDescription", newVezazToCreate.vezazDescription},
                       {"vezazLogoIndex", newVezazToCreate.logoIndex},
                       {"vezazType", static_cast<int>(newVezazToCreate.type)}}));
}

void UpdateVezazRequest::answer(const std::string& status, const Json& reply) {
    // A name already in use and a refusal each have a panel of their own. Other statuses end in
    // fail(), which the HTTP error uses too.
    if (status == "updated") {
        _vezazClanPanelController.tell(hooks.reloadJoinedVezazClanPanelAfterUpdating);
    } else if (status == "duplicate_key") {
        _vezazClanPanelController.tell(hooks.openClanNameAlreadyExistsPanel);
    } else if (status == "failed") {
        VexLogger::Error("Update mafia has failed with error = " + errorOf(reply));
        _vezazClanPanelController.tell(hooks.openRefusedPanel);
    } else {
        VexLogger::Error("Upload of mafia failed");
        fail();
    }
}

void BuyVezazRewardRequest::SendBuyVezazRewardRequest(const VezazReward& newVezazRewardToBuy, ClanPanel shop,
                                                      Hooks hooks) {
    if (!claim()) return;
    _vezazShopPanelController = std::move(shop);
    this->hooks = std::move(hooks);
    const Json body = Json::object({{"pointsSpent", engine::toInt64(newVezazRewardToBuy.priceInPoints.getValue())},
                                    {"rewardIndex", static_cast<int>(newVezazRewardToBuy.vezazRewardType)},
                                    {"level", newVezazRewardToBuy.level},
                                    {"vezazId", VezazController::getVezazId()}});
    sendPost(accountPath(), body.dump());
    // Remembers the item for the answer: afterSuccessfullyBuyingItem and UpdateItemsBought are
    // given the coins but not what was bought.
    VezazController::setCurrentlyBuyingItem(newVezazRewardToBuy);
}

void BuyVezazRewardRequest::answer(const std::string& status, const Json& reply) {
    if (status == "added" || status == "updated") {
        // The coins are taken from the reply, not worked out here from the price. They are read
        // inside this branch, since the other statuses are handled without them.
        const int coins = reply.at("vezazPoints").toInt();
        if (status == "added")
            VezazController::afterSuccessfullyBuyingItem(coins);
        else
            VezazController::UpdateItemsBought(coins);
        _vezazShopPanelController.tell(hooks.InitCongratulationsPanel);
    } else if (status == "To_few_coins") {
        _vezazShopPanelController.tell(hooks.openNotEnoughCoinsPanel);
    } else {
        VexLogger::Error("Buy of mafia reward failed");
        fail();
    }
}

void BuyVezazRewardRequest::fail() {
    _vezazShopPanelController.showFailure();
    _vezazShopPanelController.tell(hooks.failed);
}

void AddVezazPointsRequest::addVezazPointsRequest(int pointsToAdd) {
    if (!VezazController::isPlayerVezazMember()) return;
    send(Json::object({{"vezazId", VezazController::getVezazId()},
                       {"memberId", VezazController::getMemberId()},
                       {"points", pointsToAdd}}));
}

void AddVezazPointsRequest::answer(const std::string& status, const Json& /*reply*/) {
    if (status == "success")
        VexLogger::Info("Points added");
    else
        VexLogger::Error("Upload of mafia failed");
}

} // namespace game
