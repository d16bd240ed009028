#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/social/mail/MailService.h"
#include "wire/Database.h"

#include <functional>
#include <memory>

namespace game {

/// One row of the mail box: a mail's title and its first reward.
class MailElement : public engine::Component {
public:
    static void describe(engine::Binding<MailElement>& bind);

    void Init(MailInfo info, std::function<void(MailElement&)> cb);
    void OnBtnClaimClick();
    const MailInfo& mail() const { return _mailInfo; }

private:
    MailInfo _mailInfo;
    std::function<void(MailElement&)> _cb;
};

/// The player's server mails, one row each, above them once the start gift. Collecting a row claims its mail, which
/// deletes it on the service and grants its first reward on the answer.
class MailBoxPanelController : public PanelControllerBase {
public:
    static constexpr std::string_view startGiftKey = "StartGift";
    static constexpr int startGiftSafes = 10;

    static void describe(engine::Binding<MailBoxPanelController>& bind);

    void OnBtnGetMailClick();
    void OnFirstItemClicked();

private:
    void start() override;
    void update() override;
    void openLocalDatabase();
    void showStartGift();
    bool showsAnyRow() const;
    void fillRows(const std::vector<MailInfo>& mails);
    void ClaimMail(MailElement& row);
    void showClaimed(MailElement& row, ClaimOutcome outcome);

    std::string GameCode = std::string(MailService::defaultGameCode);
    engine::Ref<engine::Object> contentTransform;
    engine::Ref<engine::Object> loadingPanel;
    engine::Ref<engine::Object> noItemsPanel;
    engine::Ref<engine::Object> firstItem;
    std::vector<engine::Ref<MailElement>> List;
    /// Opened as the panel opens, and read by nothing.
    std::unique_ptr<wire::Database> Connection;
};

} // namespace game
