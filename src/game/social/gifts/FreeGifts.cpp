/*
 * Fetches the gifts on offer, collects them, and handles the player's bonus code and the money
 * owed for it. Gifts and bonus checks go through Claims: opening a claim gives an id that travels
 * with the request, and the answer settles the claim by that id. The pay functions registered here
 * turn a claim into goods, and the resend functions put a pending one back on the wire. In the
 * kept request forms, hasResult is the lock that holds back a second request until an answer or an
 * error arrives.
 */
#include "game/social/gifts/FreeGifts.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/social/mail/MailRewards.h"
#include "game/ui/settings/Links.h"
#include "platform/desktop/Desktop.h"

#include <fmt/format.h>

namespace game {

namespace {

using engine::Json;

constexpr std::string_view referalCodeKey = "ReferalCode";
constexpr std::size_t giftMembers = 6;

/// What a kind of gift grants, as a mail of that kind does. A timed kind lasts its own seconds, or the gift's duration.
struct GiftGrant {
    std::string_view kind;
    int seconds = 0;
    bool lastsItsDuration = false;
};

constexpr int hour = 3600;
// Indexed by the value of FreeGiftItemType, so both must keep the same order. InstantBullets12h
// has the value 9 and finds entry 9, "instantbullet" with 12 * 3600 = 43200 seconds.
constexpr std::array<GiftGrant, 23> giftGrants{{
    {"powerupx5", 0, true},
    {"powerupx10", 0, true},
    {"powerupx20", 0, true},
    {"powerupx50", 0, true},
    {"powerupx100", 0, true},
    {"legendarysafe"},
    {"raresafe"},
    {"instantcash", 0, true},
    {"instantbullet", hour},
    {"instantbullet", 12 * hour},
    {"instantbullet", 24 * hour},
    {"bossmoney"},
    {"commonchest"},
    {"rarechest"},
    {"epicchest"},
    {"legendarychest"},
    {"ticket"},
    {"commmoncardpack"},
    {"rarecardpack"},
    {"epiccardpack"},
    {"legendarycardpack"},
    {"masterkey"},
    {"legendarykey"},
}};

const GiftGrant& grantOf(FreeGift::FreeGiftItemType type) {
    return giftGrants.at(static_cast<std::size_t>(type));
}

// Pays from the gift stored in the claim when it was opened, so the payment needs neither the
// answer nor the current offer list.
void payGift(const PendingClaim& claim, const Json& /*answer*/) {
    CollectGiftRequest::grant(engine::fromJson<FreeGift>(claim.pays));
}

const AddClaimKind giftClaims({.name = "gift", .pay = &payGift, .resend = &CollectGiftRequest::resend});

// Text that is not a number counts as 0, and then nothing is paid or saved. A payment is saved at
// once.
void payBonus(const PendingClaim& /*claim*/, const Json& answer) {
    const int owed = engine::parseInt(answer["money"].text()).value_or(0);
    if (owed == 0) return;
    GameManager::addBossMoney(owed);
    SaveLoadManager::saveGameAndScene();
}

const AddClaimKind bonusClaims({.name = "bonus", .pay = &payBonus, .resend = &BonusClaimRequest::resend});

// Reads the members by position. A wrong member count is only logged, but an unknown kind throws,
// which leaves parseResult before it replaces allFreeGifts.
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
    // Released before parsing, so an answer that makes the parser throw does not block later
    // requests.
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
    // Anything but an array is read as an empty list, which clears the gifts shown so far.
    for (const Json& element : rewards.isArray() ? rewards : Json::array())
        gifts.push_back(readGift(element));
    allFreeGifts = std::move(gifts);
    // The line is there again: a claim whose answer got lost is sent again, and pays now.
    Claims::resendOf("gift");
}

void FreeGiftRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    VexLogger::Error("Free gift request failed: " + response.error);
    hasResult = true;
}

void CollectGiftRequest::CollectFreeGift(const FreeGift& gift) {
    freeGift = gift;
    if (!hasResult) return;
    // The whole gift goes into the claim as JSON, because payGift reads it back from there.
    // Without a claim nothing is sent.
    if (const auto claim = Claims::open("gift", gift.id, engine::toJson(gift))) send(*claim);
}

void CollectGiftRequest::resend(const PendingClaim& claim) {
    CollectGiftRequest& form = GetInstance();
    if (form.hasResult) form.send(claim);
}

void CollectGiftRequest::send(const PendingClaim& claim) {
    hasResult = false;
    // The answer is matched to its claim by this id alone, which works because hasResult keeps a
    // second request from overwriting it.
    claimId = claim.id;
    sendGet(accountPath(claim.thing, claim.id));
}

void CollectGiftRequest::parseResult(const std::string& text) {
    // Must be set before resendOf below, since resend() sends nothing while hasResult is false.
    hasResult = true;
    const Json answer = Json::parse(text);
    // Without a status the answer says nothing, and the claim stays.
    if (!answer.contains("status")) return;
    if (answer["status"].text() == "success") {
        Claims::answered(claimId);
    } else {
        VexLogger::Error("Failed to collect free gift");
        Claims::refused(claimId);
    }
    Claims::resendOf("gift");
}

void CollectGiftRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    VexLogger::Error("Failed to collect free gift: " + response.error);
    // The claim is neither answered nor refused here, so a failed connection does not settle it.
    hasResult = true;
}

// Timed kinds pass the seconds as the number and the amount as text; the others pass the amount as
// the number. An amount of 3 gives ("instantbullet", 43200, "3") for InstantBullets12h and
// ("masterkey", 3, "") for MasterKey.
void CollectGiftRequest::grant(const FreeGift& gift) {
    const GiftGrant& given = grantOf(gift.type);
    const bool isTimed = given.seconds > 0 || given.lastsItsDuration;
    const int seconds = given.lastsItsDuration ? gift.duration : given.seconds;
    // A timed kind reads its count from the message, as a mail's does.
    if (isTimed) {
        MailRewards::grant(given.kind, seconds, std::to_string(gift.amount), "");
    } else {
        MailRewards::grant(given.kind, gift.amount, "", "");
    }
}

void BonusClaimRequest::resend(const PendingClaim& claim) {
    BonusClaimRequest& form = GetInstance();
    if (!form.hasResult) return;
    form.hasResult = false;
    form.claimId = claim.id;
    form.sendGet(accountPath(claim.id));
}

void BonusClaimRequest::parseResult(const std::string& text) {
    hasResult = true;
    // The parsed answer is handed on because payBonus reads the money from it, unlike payGift,
    // which needs only the claim.
    Claims::answered(claimId, Json::parse(text));
}

void BonusClaimRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    VexLogger::Error("Bonus check failed: " + response.error);
    hasResult = true;
}

ENGINE_COMPONENT(BonusCodeManager);
ENGINE_COMPONENT(CheckBonusManager);

void BonusCodeManager::describe(engine::Binding<BonusCodeManager>& bind) {
    ENGINE_BIND(referalCode);
}

void BonusCodeManager::start() {
    // Removing the stored code makes update() wait for the key to be written again, so it does not
    // show the code of an earlier visit.
    platform::preferences().deleteKey(referalCodeKey);
    sendGet(accountPath());
}

void BonusCodeManager::parseResult(const std::string& text) {
    const std::string code = Json::parse(text).at("code").text();
    platform::preferences().setString(referalCodeKey, code);
    if (referalCode) referalCode->setText(code);
}

// Looks for the stored code every frame until it is there, shows it once and then stops looking.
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
    // Bonus checks have no thing of their own to name, so they share the number 0. If no claim is
    // opened, no check is sent.
    const auto claim = Claims::open("bonus", 0);
    if (!claim) return;
    claimId = claim->id;
    sendGet(accountPath(claim->id));
}

void CheckBonusManager::parseResult(const std::string& text) {
    const Json answer = Json::parse(text);
    const int owed = engine::parseInt(answer["money"].text()).value_or(0);
    // This method only shows the sum; adding the money is the work of payBonus. The panel stays
    // shut when the claim is not accepted as answered or nothing is owed.
    if (!Claims::answered(claimId, answer) || owed == 0) return;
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
