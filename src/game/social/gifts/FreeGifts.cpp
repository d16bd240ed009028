#include "game/social/gifts/FreeGifts.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/ui/settings/Links.h"
#include "platform/desktop/Desktop.h"

#include <fmt/format.h>

namespace game {

namespace {

using engine::Json;

constexpr std::string_view referalCodeKey = "ReferalCode";
constexpr std::size_t giftMembers = 6;

FreeGift readGift(const Json& element) {
    if (element.size() != giftMembers)
        VexLogger::Error(fmt::format("Wrong json in results for free gift! List count = {}", element.size()));
    const auto type = engine::parseEnum<FreeGift::FreeGiftItemType>(element.at(2).text());
    if (!type) throw engine::JsonError("no such gift: " + element.at(2).text());
    return {.id = element.at(0).toInt(),
            .titel = element.at(1).text(),
            .type = *type,
            .amount = element.at(3).toInt(),
            .duration = element.at(4).toInt(),
            .collected = element.at(5).text() == "1"};
}

} // namespace

void FreeGiftRequest::GetFreeGifts() {
    if (!hasResult) return;
    hasResult = false;
    sendGet(accountPath());
}

void FreeGiftRequest::parseResult(const std::string& text) {
    hasResult = true;
    const Json answer = Json::parse(text);
    if (!answer.contains("status")) return;
    if (answer["status"].text() != "success") {
        VexLogger::Error("Free gift request failed: " + answer["status"].text());
        return;
    }
    std::vector<FreeGift> gifts;
    const Json& rewards = answer["rewards"];
    if (!rewards.isArray()) VexLogger::Error("Free gift request brought no list");
    for (const Json& element : rewards.isArray() ? rewards : Json::array())
        gifts.push_back(readGift(element));
    allFreeGifts = std::move(gifts);
}

void FreeGiftRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    VexLogger::Error("Free gift request failed: " + response.error);
    hasResult = true;
}

void CollectGiftRequest::CollectFreeGift(const FreeGift& gift) {
    freeGift = gift;
    if (!hasResult) return;
    hasResult = false;
    sendGet(accountPath(gift.id));
}

void CollectGiftRequest::parseResult(const std::string& text) {
    hasResult = true;
    const Json answer = Json::parse(text);
    if (answer.contains("status") && answer["status"].text() != "success")
        VexLogger::Error("Failed to collect free gift");
}

void CollectGiftRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    VexLogger::Error("Failed to collect free gift: " + response.error);
    hasResult = true;
}

ENGINE_COMPONENT(BonusCodeManager);
ENGINE_COMPONENT(CheckBonusManager);

void BonusCodeManager::describe(engine::Binding<BonusCodeManager>& bind) {
    ENGINE_BIND(referalCode);
}

void BonusCodeManager::start() {
    platform::preferences().deleteKey(referalCodeKey);
    sendGet(accountPath());
}

void BonusCodeManager::parseResult(const std::string& text) {
    const std::string code = Json::parse(text).at("code").text();
    platform::preferences().setString(referalCodeKey, code);
    if (referalCode) referalCode->setText(code);
}

void BonusCodeManager::update() {
    if (!wait4ReferalCode || !platform::preferences().hasKey(referalCodeKey)) return;
    if (referalCode) referalCode->setText(platform::preferences().getString(referalCodeKey));
    wait4ReferalCode = false;
}

void CheckBonusManager::describe(engine::Binding<CheckBonusManager>& bind) {
    ENGINE_BIND(VoucherPanel, ShareReceivedPanel, CodeNotViablePanel, ShareText, _referalCode4ShareText,
                CloseVoucherPanel, CloseSharePanel, CloseErrorPanel, shareText);
}

void CheckBonusManager::start() {
    platform::preferences().deleteKey(referalCodeKey);
    sendGet(accountPath());
}

void CheckBonusManager::parseResult(const std::string& text) {
    const Json answer = Json::parse(text);
    const std::string money = answer.contains("money") ? answer["money"].text() : "0";
    const int owed = engine::parseInt(money).value_or(0);
    if (owed == 0) return;
    GameManager::addBossMoney(owed);
    if (ShareText) ShareText->setText(IdleNumber(owed).ToString());
    if (ShareReceivedPanel) ShareReceivedPanel->setActive(true);
}

void CheckBonusManager::CloseVoucherPanel() {
    if (VoucherPanel) VoucherPanel->setActive(false);
}

void CheckBonusManager::CloseSharePanel() {
    if (ShareReceivedPanel) ShareReceivedPanel->setActive(false);
}

void CheckBonusManager::CloseErrorPanel() {
    if (CodeNotViablePanel) CodeNotViablePanel->setActive(false);
}

void CheckBonusManager::shareText() const {
    const std::string code =
        _referalCode4ShareText.empty() ? platform::preferences().getString(referalCodeKey) : _referalCode4ShareText;
    platform::desktop().share(fmt::format("Hey, check out Corvado {} and get Boss Money for free with the code: {}",
                                          links::storePage.get(), code));
}

} // namespace game
