#pragma once

#include "engine/core/Component.h"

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
/// as its scene lives; the next scene asks again from the first.
class MailService : public engine::Component {
public:
    using ListCallback = std::function<void(const std::vector<MailInfo>&)>;
    using RemoveCallback = std::function<void(const std::optional<MailInfo>&)>;

    static constexpr double WAIT_NEXT_UPDATE_TIME = 30;

    /// The one in the loaded scenes, or a new one on an object of its own.
    static MailService& Instance();

    void Init(std::string userId, std::string gameCode, const std::function<void(bool)>& cb = {});
    /// Asks for the mails newer than those known, unless it did so less than half a minute ago.
    void GetMailList(ListCallback cb, bool forceUpdate = false);
    /// Deletes the mail on the service, and then here. The callback hears the mail, or nothing if that failed.
    void RemoveMail(int serverMailId, RemoveCallback cb);

    const std::vector<MailInfo>& MailInfoList() const { return _mailInfoList; }
    std::string GetMailApi() const;
    std::string RemoveMailApi() const;

    std::string Version = "1_0_0";
    bool IsDev = false;

private:
    engine::Routine fetch(ListCallback cb);
    engine::Routine remove(int serverMailId, RemoveCallback cb);
    std::string requestBody(int mailId) const;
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
