#include "game/social/mail/MailBoxPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/InternetConnectionHandler.h"
#include "game/foundation/online/account/UserController.h"
#include "game/social/mail/MailRewards.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/effects/TemporaryPrefabController.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Preferences.h"

namespace game {

namespace {

constexpr std::string_view localDatabase = "user.db";
/// The note of a mail that another game on the same account has collected.
constexpr std::string_view takenElsewhereKey = "ClaimTakenElsewhere";
/// The start gift waits for the second chapter.
constexpr int firstChapterOfStartGift = 2;

bool isStartGiftDue() {
    return StoryQuestManager::chapterCounter >= firstChapterOfStartGift;
}

/// Only the first reward of a mail is paid, which its claim wrote down.
void payFirstReward(const PendingClaim& claim, const engine::Json& /*answer*/) {
    const engine::Json& reward = claim.pays;
    if (!reward.contains("type")) return;
    MailRewards::grant(reward["type"].text(), static_cast<int>(reward["value"].toInt64()), reward["message"].text(),
                       reward["display_icon"].text());
}

const AddClaimKind mailClaims({.name = "mail", .pay = &payFirstReward, .resend = &MailService::resendClaim});

} // namespace

ENGINE_COMPONENT(MailElement);
ENGINE_COMPONENT(MailBoxPanelController);

void MailElement::describe(engine::Binding<MailElement>& bind) {
    ENGINE_BIND(OnBtnClaimClick);
}

void MailElement::Init(MailInfo info, std::function<void(MailElement&)> cb) {
    _mailInfo = std::move(info);
    _cb = std::move(cb);
}

void MailElement::OnBtnClaimClick() {
    if (_cb) _cb(*this);
}

void MailBoxPanelController::describe(engine::Binding<MailBoxPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(GameCode, firstItem, OnBtnGetMailClick, OnFirstItemClicked);
}

void MailBoxPanelController::start() {
    openLocalDatabase();
    MailService::Instance().Init(UserController::GetUserId(), GameCode);
    contentTransform = child("MailBoxScrollView/Viewport/Content");
    loadingPanel = child("LoadingPanel");
    noItemsPanel = child("NoItems");
    OnBtnGetMailClick();
    showStartGift();
}

void MailBoxPanelController::openLocalDatabase() {
    platform::Folder& folder = platform::dataFolder().root();
    if (!folder.exists(localDatabase)) folder.write(localDatabase, "");
    try {
        Connection = std::make_unique<wire::Database>(folder.pathOf(localDatabase));
    } catch (const wire::DatabaseError& error) {
        VexLogger::Error(std::string("The mail box's database cannot be opened: ") + error.what());
    }
}

void MailBoxPanelController::showStartGift() {
    if (platform::preferences().hasKey(startGiftKey)) {
        firstItem->destroy();
        return;
    }
    auto& button = firstItem->get<engine::Button>("CollectButton");
    button.get<engine::Text>("Text").setText(localize(isStartGiftDue() ? "collect" : "1888"));
    button.setInteractable(isStartGiftDue());
}

void MailBoxPanelController::update() {
    noItemsPanel->setActive(!showsAnyRow() && !loadingPanel->isActiveSelf());
}

/// A collected mail's row is hidden, not removed; the start gift's is removed.
bool MailBoxPanelController::showsAnyRow() const {
    if (firstItem && !firstItem->isDoomed()) return true;
    for (int index = 0; index < contentTransform->childCount(); ++index) {
        if (contentTransform->child(index).isActiveSelf()) return true;
    }
    return false;
}

void MailBoxPanelController::OnBtnGetMailClick() {
    const engine::Ref<MailBoxPanelController> self = this;
    MailService::Instance().GetMailList([self](const std::vector<MailInfo>& mails) {
        if (self) self->fillRows(mails);
    });
}

void MailBoxPanelController::OnFirstItemClicked() {
    if (!isStartGiftDue()) return;
    platform::preferences().setInt(startGiftKey, 1);
    MailRewards::grant("raresafe", startGiftSafes, "", "");
    firstItem->destroy();
}

void MailBoxPanelController::fillRows(const std::vector<MailInfo>& mails) {
    loadingPanel->setActive(false);
    for (std::size_t index = 0; index < mails.size(); ++index) {
        if (index == List.size())
            List.push_back(engine::instantiate("social/MailRow", contentTransform).get<MailElement>());
        MailElement& row = *List[index];
        row.Init(mails[index], [this](MailElement& claimed) { ClaimMail(claimed); });
        row.object().setActive(true);
        // The row may have collected another mail before, which left its button off.
        row.get<engine::Button>("CollectButton").setInteractable(true);

        const MailInfo& mail = row.mail();
        row.get<engine::Text>("ItemText").setText(mail.Title);
        if (mail.RewardList.empty()) continue;
        const MailRewardInfo& reward = mail.RewardList.front();
        row.get<engine::Text>("Amount").setText(std::to_string(reward.RewardValue));
        row.get<engine::Image>("ItemImage").setSprite(MailRewards::picture(reward.RewardType));
    }
    for (std::size_t index = mails.size(); index < List.size(); ++index)
        List[index]->object().setActive(false);
}

/// A mail that the service has not been heard to delete keeps its row, for the player to collect it again: the service
/// may have deleted it all the same, and then says so the second time. A mail that another game on the same account
/// has collected goes with a note.
void MailBoxPanelController::ClaimMail(MailElement& row) {
    // One request at a time: the answer to a second one, for a mail already paid, would bring nothing.
    row.get<engine::Button>("CollectButton").setInteractable(false);
    const engine::Ref<MailBoxPanelController> self = this;
    const engine::Ref<MailElement> claimed = &row;
    MailService::Instance().RemoveMail(row.mail().ServerMailId, [self, claimed](ClaimOutcome outcome) {
        if (self && claimed) self->showClaimed(*claimed, outcome);
    });
}

void MailBoxPanelController::showClaimed(MailElement& row, ClaimOutcome outcome) {
    switch (outcome) {
    case ClaimOutcome::Paid: row.object().setActive(false); break;
    case ClaimOutcome::Refused:
        row.object().setActive(false);
        TemporaryPrefabController::show(object(), localize(takenElsewhereKey));
        break;
    case ClaimOutcome::NotHeard:
        row.get<engine::Button>("CollectButton").setInteractable(true);
        InternetConnectionHandler::openNoConnectionPrefab(object());
        break;
    }
}

} // namespace game
