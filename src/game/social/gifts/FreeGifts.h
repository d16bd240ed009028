#pragma once

#include "engine/base/Record.h"
#include "engine/graphics/Text.h"
#include "game/foundation/online/Claims.h"
#include "game/foundation/online/FormBase.h"

namespace game {

/// A gift that the server offers the player.
struct FreeGift {
    enum class FreeGiftItemType {
        PowerUp5x,
        PowerUp10x,
        PowerUp20x,
        PowerUp50x,
        PowerUp100x,
        LegendarySafe,
        RareSafe,
        InstantCash,
        InstantBullets1h,
        InstantBullets12h,
        InstantBullets1d,
        BossMoney,
        CommonChest,
        RareChest,
        EpicChest,
        LegendaryChest,
        Ticket,
        CommonCardPack,
        RareCardPack,
        EpicCardPack,
        LegendaryCardPack,
        MasterKey,
        LegendaryKey
    };

    int id = 0;
    std::string titel;
    FreeGiftItemType type = FreeGiftItemType::BossMoney;
    int amount = 0;
    int duration = 0;
    bool collected = false;

    SAVED_FIELDS(id, titel, type, amount, duration, collected)
};

/// The gifts on offer. One request at a time.
class FreeGiftRequest : public FormBase {
public:
    static FreeGiftRequest& GetInstance() { return keptForm<FreeGiftRequest>(); }

    FreeGiftRequest() : FormBase("free_gift") {}
    void GetFreeGifts();
    bool isRequestDone() const { return hasResult; }

    std::vector<FreeGift> allFreeGifts;

private:
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;

    bool hasResult = true;
};

/// Claims a gift from the server, and grants it on the answer. One request at a time: the next pending claim on a gift
/// follows each answer.
class CollectGiftRequest : public FormBase {
public:
    static CollectGiftRequest& GetInstance() { return keptForm<CollectGiftRequest>(); }

    CollectGiftRequest() : FormBase("collect_free_gift") {}
    void CollectFreeGift(const FreeGift& gift);
    bool isRequestDone() const { return hasResult; }
    /// Sends a pending claim on a gift again, unless a request is under way.
    static void resend(const PendingClaim& claim);
    /// What a gift grants: its kind, so many times, each for its duration where it has one.
    static void grant(const FreeGift& gift);

private:
    void send(const PendingClaim& claim);
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;

    FreeGift freeGift;
    std::string claimId;
    bool hasResult = true;
};

/// Sends a pending bonus check again when the game finds the server, whatever screen is open, and pays its answer
/// without a word: the bonus screen tells of the money only when its own check brings it.
class BonusClaimRequest : public FormBase {
public:
    static BonusClaimRequest& GetInstance() { return keptForm<BonusClaimRequest>(); }

    BonusClaimRequest() : FormBase("bonusCheck") {}
    /// Nothing while a request is under way.
    static void resend(const PendingClaim& claim);

private:
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;

    std::string claimId;
    bool hasResult = true;
};

/// Shows the player's bonus code, which the server hands out.
class BonusCodeManager : public FormBase {
public:
    static void describe(engine::Binding<BonusCodeManager>& bind);
    BonusCodeManager() : FormBase("bonusCode") {}

private:
    void start() override;
    void update() override;
    void parseResult(const std::string& text) override;

    engine::Ref<engine::Text> referalCode;
    bool wait4ReferalCode = true;
};

/// Pays the boss money owed for the player's code, which others used, and offers to pass the code on. Its check is a
/// claim: one whose answer did not come before the screen closed is sent again at the next start, or the next time
/// that the screen opens.
class CheckBonusManager : public FormBase {
public:
    static void describe(engine::Binding<CheckBonusManager>& bind);
    CheckBonusManager() : FormBase("bonusCheck") {}

    void CloseVoucherPanel();
    void CloseSharePanel();
    void CloseErrorPanel();
    /// Offers the player's code to other apps; the code is the scene's, else the last that the server sent.
    void shareText() const;

private:
    void start() override;
    void parseResult(const std::string& text) override;

    engine::Ref<engine::Object> VoucherPanel;
    engine::Ref<engine::Object> ShareReceivedPanel;
    engine::Ref<engine::Object> CodeNotViablePanel;
    engine::Ref<engine::Text> ShareText;
    std::string _referalCode4ShareText;
    std::string claimId;
};

} // namespace game
