#pragma once

#include "engine/core/Component.h"
#include "game/foundation/online/Claims.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// One reward of a mail: a kind such as "bossmoney", and an amount, a duration in seconds or a star level.
struct MailRewardInfo {
    std::string RewardType;
    std::int64_t RewardValue = 0;
    std::string RewardIcon;
};

struct MailInfo {
    int ServerMailId = 0;
    std::string Title;
    std::string Message;
    std::string MailType;
    std::string DisplayIcon;
    std::string SenderInfo;
    std::vector<MailRewardInfo> RewardList;
};

/// The client of the mail service, which is not the game server. It keeps the mails that it has heard of for as long
/// as its scene lives; the next scene asks again from the first. A mail is collected by a claim (see `Claims`), which
/// the deletion carries: the claim is paid on its answer, whatever scene is open by then.
class MailService : public engine::Component {
public:
    using ListCallback = std::function<void(const std::vector<MailInfo>&)>;
    using RemoveCallback = std::function<void(ClaimOutcome)>;

    static constexpr double WAIT_NEXT_UPDATE_TIME = 30;
    /// The game's code at the mail service.
    static constexpr std::string_view defaultGameCode = "cvd";

    /// The one in the loaded scenes, or a new one on an object of its own.
    static MailService& Instance();

    void Init(std::string userId, std::string gameCode, const std::function<void(bool)>& cb = {});
    /// Asks for the mails newer than those known, unless it did so less than half a minute ago. A list that comes
    /// sends the pending claims on mails again, and `cb` hears the list once more after each of their answers.
    void GetMailList(ListCallback cb, bool forceUpdate = false);
    /// Claims a known mail and deletes it on the service. A mail that was paid or refused is gone from here. An
    /// unknown mail hears `NotHeard` at once, without a request.
    void RemoveMail(int serverMailId, RemoveCallback cb);
    /// Sends a pending claim on a mail again.
    static void resendClaim(const PendingClaim& claim);

    const std::vector<MailInfo>& MailInfoList() const { return _mailInfoList; }
    std::string GetMailApi() const;
    std::string RemoveMailApi() const;

    std::string Version = "1_0_0";
    bool IsDev = false;

private:
    engine::Routine fetch(ListCallback cb);
    void sendClaim(const PendingClaim& claim, RemoveCallback cb);
    std::string requestBody(std::int64_t mailId, std::string_view claimId = {}) const;
    void readMailList(const std::string& text);
    void AddToMailList(const MailInfo& mail);
    std::optional<MailInfo> RemoveMailInLocal(int mailId);
    bool isKnown(int mailId) const;

    std::string _userId;
    std::string _gameCode;
    std::string platform;
    int _maxMailId = 0;
    /// Game-clock seconds; 0 until the first request.
    double _lastGetMailTime = 0;
    /// In the order in which they came.
    std::vector<MailInfo> _mailInfoList;
};

} // namespace game
