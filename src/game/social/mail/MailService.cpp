/*
 * Fetches the player's mails over HTTP, keeps them in a list in memory, and collects one by
 * sending a claim that also deletes it on the service. A list request carries the highest mail id
 * seen; its answer is merged into the list, after which pending claims are sent again. New and
 * repeated claims share one sending path, where the answer settles the claim and takes the mail
 * off the list. Init has to come before any request, since the request body names the user and
 * game it stored.
 */
#include "game/social/mail/MailService.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/net/Http.h"
#include "wire/Protocol.h"

#include <algorithm>

namespace game {

namespace {

using engine::Json;

/// The mail service's address; if it is empty, the game server answers.
const wire::Setting<std::string> mailService{"mailService", ""};

std::string serviceAddress() {
    return mailService.get().empty() ? wire::serverOrigin() : mailService.get();
}

/// Whether the reply is worth reading.
bool reportFailure(const platform::HttpResponse& response) {
    if (response.succeeded()) return false;
    VexLogger::Error("Request Finished with Error! " + (response.error.empty() ? "No Exception" : response.error));
    return true;
}

MailRewardInfo readReward(const Json& reward) {
    return {reward["type"].text(), reward["value"].toInt64(), reward["icon"].text()};
}

MailInfo readMail(const Json& mail) {
    MailInfo info{.ServerMailId = mail.at("mail_id").toInt(),
                  .Title = mail["title"].text(),
                  .Message = mail["message"].text(),
                  .MailType = mail["mail_type"].text(),
                  .DisplayIcon = mail["display_icon"].text(),
                  .SenderInfo = mail["sender_info"].text()};
    const Json& rewards = mail["reward_detail"];
    if (!rewards.isArray()) return info;
    for (const Json& reward : rewards) {
        if (reward.isObject()) info.RewardList.push_back(readReward(reward));
    }
    return info;
}

/// What the claim pays: the mail's first reward, as the mail box grants it.
Json paysOf(const MailInfo& mail) {
    // Without a reward the claim pays an empty object, so such a mail can still be claimed and
    // deleted.
    if (mail.RewardList.empty()) return Json::object();
    const MailRewardInfo& reward = mail.RewardList.front();
    return Json::object({{"type", reward.RewardType},
                         {"value", reward.RewardValue},
                         {"message", mail.Message},
                         {"display_icon", mail.DisplayIcon}});
}

// Only a readable answer with an error_code settles a claim: the text "0" is Paid, "7" would be
// Refused. A failed request, a broken body or a missing code is NotHeard, which settles nothing.
ClaimOutcome outcomeOf(const platform::HttpResponse& response) {
    if (reportFailure(response)) return ClaimOutcome::NotHeard;
    const auto answer = Json::tryParse(response.body);
    if (!answer || !answer->isObject() || (*answer)["error_code"].isNull()) return ClaimOutcome::NotHeard;
    return (*answer)["error_code"].text() == "0" ? ClaimOutcome::Paid : ClaimOutcome::Refused;
}

} // namespace

ENGINE_COMPONENT(MailService);

MailService& MailService::Instance() {
    if (const engine::Ref<MailService> found = engine::findAny<MailService>()) return *found;
    return engine::createObject("MailService").add<MailService>();
}

void MailService::Init(std::string userId, std::string gameCode, const std::function<void(bool)>& cb) {
    _userId = std::move(userId);
    _gameCode = std::move(gameCode);
    platform = "android";
    if (cb) cb(true);
}

std::string MailService::GetMailApi() const {
    return serviceAddress() + "/getMailForCorvadoPublish/" + (IsDev ? "dev" : "S_" + Version) + "/";
}

std::string MailService::RemoveMailApi() const {
    return serviceAddress() + "/removeMailForCorvadoPublish/" + (IsDev ? "dev" : "S_" + Version) + "/";
}

// The paths are the service's, so the account's proof goes into the body, made anew for each request as the signed
// forms make theirs.
std::string MailService::requestBody(std::int64_t mailId, std::string_view claimId) const {
    // The fields are dumped to text first, and that text is the value of "data", so the service
    // gets JSON within a JSON string. mail_id has two uses: the highest id known when asking for
    // the list, the mail itself when claiming. claim_id is left out of list requests.
    Json inner = Json::object({{"game_code", _gameCode},
                               {"user_id", _userId},
                               {"mail_id", mailId},
                               {"platform", platform},
                               {"api_secret", UserController::GetAPISecret()}});
    if (!claimId.empty()) inner.set("claim_id", claimId);
    return Json::object({{"data", inner.dump()}}).dump();
}

void MailService::GetMailList(ListCallback cb, bool forceUpdate) {
    const double now = engine::clock().time();
    // After a request at second 10, a call at 25 gets the kept list, while at 40 the gap is 30, no
    // longer below the limit, and a new request goes out. The test for 0 keeps the very first call
    // from counting as recent.
    const bool isRecent = _lastGetMailTime > 0 && now - _lastGetMailTime < WAIT_NEXT_UPDATE_TIME;
    if (!forceUpdate && isRecent) {
        if (cb) cb(_mailInfoList);
        return;
    }
    // Also a request that fails holds the next one back.
    _lastGetMailTime = now;
    runUntilDestroyed(fetch(std::move(cb)));
}

// The callback gets the list after a failure too, then with whatever was known before, so a
// waiting caller isn't left without an answer.
engine::Routine MailService::fetch(ListCallback cb) {
    const platform::HttpCall call = platform::http().postJson(GetMailApi(), requestBody(_maxMailId));
    co_await engine::until([call] { return call.isDone(); });
    const bool isHeard = !reportFailure(call.response());
    if (isHeard) readMailList(call.response().body);
    if (cb) cb(_mailInfoList);
    if (!isHeard) co_return;

    // The line is there again: a claim whose answer got lost is sent again, and pays now.
    const engine::Ref<MailService> self = this;
    for (const PendingClaim& claim : Claims::pendingOf("mail")) {
        sendClaim(claim, [self, cb](ClaimOutcome outcome) {
            if (self && cb && outcome != ClaimOutcome::NotHeard) cb(self->_mailInfoList);
        });
    }
}

void MailService::readMailList(const std::string& text) {
    const auto answer = Json::tryParse(text);
    if (!answer || !answer->isObject()) {
        VexLogger::Error("Mail service dict is null");
        return;
    }
    // A JsonError from one mail ends the loop, but the mails added before it stay in the list.
    try {
        const Json& errorCode = (*answer)["error_code"];
        if (!errorCode.isNull() && errorCode.toInt() > 0) {
            VexLogger::Error("Mail service get mail error code:" + errorCode.text());
            return;
        }
        const Json& mails = (*answer)["data"];
        if (!mails.isArray()) return;
        for (const Json& mail : mails) {
            const MailInfo info = readMail(mail);
            // The highest id doesn't fall when a mail is collected, so it keeps marking how far
            // the mails have been read: ids 5, 9 and 7 leave it at 9, while the list keeps them in
            // that order.
            if (isKnown(info.ServerMailId)) continue;
            AddToMailList(info);
            _maxMailId = std::max(_maxMailId, info.ServerMailId);
        }
    } catch (const engine::JsonError& error) {
        VexLogger::Error(std::string("Mail service answer unreadable: ") + error.what());
    }
}

bool MailService::isKnown(int mailId) const {
    return std::ranges::count(_mailInfoList, mailId, &MailInfo::ServerMailId) > 0;
}

void MailService::AddToMailList(const MailInfo& mail) {
    if (!isKnown(mail.ServerMailId)) _mailInfoList.push_back(mail);
}

void MailService::RemoveMail(int serverMailId, RemoveCallback cb) {
    const auto mail = std::ranges::find(_mailInfoList, serverMailId, &MailInfo::ServerMailId);
    // The claim is opened, with its pay taken from the kept mail, before the request leaves, so
    // that a lost answer can be made up for by sending it again.
    const std::optional<PendingClaim> claim =
        mail == _mailInfoList.end() ? std::nullopt : Claims::open("mail", serverMailId, paysOf(*mail));
    if (!claim) {
        if (cb) cb(ClaimOutcome::NotHeard);
        return;
    }
    sendClaim(*claim, std::move(cb));
}

/// The answer is heard on a callback of the web client's, which outlives this service and its scene.
void MailService::sendClaim(const PendingClaim& claim, RemoveCallback cb) {
    const engine::Ref<MailService> self = this;
    const auto heard = [self, claim, cb](const platform::HttpResponse& response) {
        const ClaimOutcome outcome = outcomeOf(response);
        // Settling the claim doesn't depend on self, so it happens even when the service has been
        // destroyed meanwhile. The mail leaves the list before the callback runs, so a callback
        // that reads the list no longer finds it.
        if (outcome == ClaimOutcome::Paid) Claims::answered(claim.id);
        if (outcome == ClaimOutcome::Refused) Claims::refused(claim.id);
        if (self && outcome != ClaimOutcome::NotHeard) self->RemoveMailInLocal(static_cast<int>(claim.thing));
        if (cb) cb(outcome);
    };
    platform::http().postJson(RemoveMailApi(), requestBody(claim.thing, claim.id), heard);
}

void MailService::resendClaim(const PendingClaim& claim) {
    MailService& service = Instance();
    // A service just made by Instance has no user yet, and the request body needs one.
    if (service._userId.empty()) service.Init(UserController::GetUserId(), std::string(defaultGameCode));
    service.sendClaim(claim, {});
}

// Finding nothing is normal when a claim was sent twice and both answers came: the second gets
// nullopt. The mail is moved out before the erase, which would destroy it.
std::optional<MailInfo> MailService::RemoveMailInLocal(int mailId) {
    const auto found = std::ranges::find(_mailInfoList, mailId, &MailInfo::ServerMailId);
    if (found == _mailInfoList.end()) return std::nullopt;
    MailInfo removed = std::move(*found);
    _mailInfoList.erase(found);
    return removed;
}

} // namespace game
