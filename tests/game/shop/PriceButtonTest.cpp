/*
 * Checks when a price button looks grey against the wallet that pays its price, first in fixed
 * cases and then over random sequences of moves. hold() writes an amount into the manager behind a
 * currency, the fixture puts one button on a canvas, and the tests read back its colour, icon and
 * text. The wallets are static state outside the fixture, so a test sets the ones its button
 * depends on before it judges the look. Where only a wallet changes, frames run before the look is
 * read, while setPrice(), showInstead() and setOnSale() are also judged without one.
 */
#include "game/ui/widgets/PriceButton.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/widgets/Button.h"
#include "game/clans/model/VezazController.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/shop/Currency.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <rapidcheck/gtest.h>

#include <map>

namespace game {
namespace {

// Sets the wallet to the amount as a total, not as a gain, and asks no payment code about it. Cash
// goes to whichever location is current, so it shares a wallet with one of the city currencies;
// walletOf() below says which. A currency without a case here would be silently ignored.
void hold(Currency currency, int amount) {
    using enum Currency;
    switch (currency) {
    case BossMoney: GameManager::setBossMoney(amount); return;
    case Diamonds: GameManager::setDiamonds(amount); return;
    case Cash: GameManager::setCashMoney(GameManager::getCurrentLocation(), amount); return;
    case CashNewYork: GameManager::setCashMoney(Location::Location1, amount); return;
    case CashChicago: GameManager::setCashMoney(Location::Location2, amount); return;
    case CashHollywood: GameManager::setCashMoney(Location::Location3, amount); return;
    case CashLasVegas: GameManager::setCashMoney(Location::Location4, amount); return;
    case CashMiami: GameManager::setCashMoney(Location::Location5, amount); return;
    case CashEvent: GameManager::setCashMoney(Location::EventLocation, amount); return;
    case Bullets: BulletManager::bullets = amount; return;
    case HeistPoints: HeistManager::totalHeistPoints = amount; return;
    // The whole family record is replaced, so its fields other than valuePoints fall back to their
    // defaults.
    case ClanCoins: VezazController::setVezazFamily(VezazFamily{.valuePoints = amount}); return;
    case SkillRed: SkillTreeManager::setSkillpoints(SkillColors::Red, amount); return;
    case SkillBlue: SkillTreeManager::setSkillpoints(SkillColors::Blue, amount); return;
    case SkillOrange: SkillTreeManager::setSkillpoints(SkillColors::Orange, amount); return;
    case SkillPurple: SkillTreeManager::setSkillpoints(SkillColors::Purple, amount); return;
    case SkillTurquoise: SkillTreeManager::setSkillpoints(SkillColors::Turquoise, amount); return;
    }
}

/// The wallet that pays in it: the active business, Chicago's first, pays cash from Chicago's.
Currency walletOf(Currency currency) {
    // Holding 20 Cash and then asking a price of 30 in CashChicago must therefore give a grey
    // button, as both names lead to one wallet.
    return currency == Currency::Cash ? Currency::CashChicago : currency;
}

/// One price button, bound to heist points by its scene file, on a bare scene, in Chicago's first business.
class PriceButtonTest : public support::GameTest {
protected:
    // The scene id decides which business Cash belongs to, and walletOf() relies on it being A2.
    // One frame passes after the load before a test touches the button.
    PriceButtonTest() {
        GameManager::setActiveSceneId("A2");
        loadXml(R"(<Canvas name="Prices" order="100">
                     <PriceButton name="Price" style="primary" currency="HeistPoints"/>
                   </Canvas>)");
        frames(1);
    }

    // Looks the button up by its bare name, which is enough while one canvas holds a Price. The
    // test that loads a second canvas uses full paths for its own button.
    static PriceButton& button() { return engine::getComponent<PriceButton>("Price"); }
    static bool isGrey() { return looksGrey("Prices/Price"); }
    static std::string icon() { return engine::getObject("Prices/Price/Icon").get<engine::Image>().sprite().address(); }
};

TEST_F(PriceButtonTest, EveryCurrencyGreysWhatItCannotPayAndColoursItAgainOnceTheWalletHoldsThePrice) {
    EXPECT_EQ(icon(), "icons/heistPoints") << "the scene file's currency gives the icon";

    constexpr int price = 40;
    for (const Currency currency : engine::enumValues<Currency>()) {
        SCOPED_TRACE(engine::enumName(currency));
        // Every other wallet is full, so that only the button's own currency can grey it.
        for (const Currency other : engine::enumValues<Currency>())
            hold(other, 1000);
        // Setting price and currency together must also change the icon, which still shows the
        // previous currency from the round before.
        button().setPrice(currency, price);
        EXPECT_EQ(icon(), iconOf(currency));
        EXPECT_EQ(textAt("Prices/Price/Price"), "40");

        struct Wallet {
            int held;
            bool grey;
        };
        // The amounts cross the price of 40 in both directions: 0, 39, 40, 41 and 39 again.
        // Exactly 40 has to pay, and the last 39 proves that a coloured button turns grey once
        // more when the wallet shrinks.
        for (const auto& [held, grey] :
             {Wallet{0, true}, {price - 1, true}, {price, false}, {price + 1, false}, {price - 1, true}}) {
            hold(currency, held);
            frames(1);
            EXPECT_EQ(isGrey(), grey) << "holding " << held;
            // The payment rule is asked for the same amount, so the look of the button and the
            // answer of canPay() cannot drift apart unnoticed.
            EXPECT_EQ(canPay(currency, price), !grey) << "holding " << held;
        }
    }
}

TEST_F(PriceButtonTest, ATextInPlaceOfAPriceIsGreyOnlyOffSaleAndAPriceOffSaleAlwaysIs) {
    hold(Currency::BossMoney, 0);
    button().setPrice(Currency::BossMoney, 200);
    EXPECT_TRUE(isGrey());
    // The wallet is still empty here, so the colour comes back solely because a text has taken the
    // place of the price.
    button().showInstead("3/1");
    frames(1);
    EXPECT_FALSE(isGrey());
    EXPECT_EQ(textAt("Prices/Price/Price"), "3/1");

    // With 500 held against a price of 200 the wallet pays, which leaves being off sale as the one
    // reason for grey.
    hold(Currency::BossMoney, 500);
    button().setPrice(200);
    button().setOnSale(false);
    frames(1);
    EXPECT_TRUE(isGrey());
    button().showInstead("Max");
    EXPECT_TRUE(isGrey());
    button().setOnSale(true);
    EXPECT_FALSE(isGrey());
}

// Grey is a look and not a lock: with 0 held against 10,000 the click still arrives, so a listener
// has to check the payment itself.
TEST_F(PriceButtonTest, AGreyButtonStillTakesTheTap) {
    int taps = 0;
    engine::getComponent<engine::Button>("Price").onClick.add(&button(), [&taps] { ++taps; });
    hold(Currency::HeistPoints, 0);
    button().setPrice(10'000);
    play("tap Prices/Price\nwait 0.3");
    EXPECT_TRUE(isGrey());
    EXPECT_EQ(taps, 1);
}

// The opposite of the test above: lockedWhileShort makes the same shortage swallow the tap, and
// the lock has to lift by itself when the wallet is filled.
TEST_F(PriceButtonTest, ALockedWhileShortButtonTakesNoTapUntilTheWalletPays) {
    loadXml(R"(<Canvas name="Locked" order="101">
                 <PriceButton name="Price" style="primary" currency="Bullets" lockedWhileShort="true"/>
               </Canvas>)");
    frames(1);
    // Both canvases now hold a Price, so the path with the canvas name is needed to reach this
    // one.
    auto& locked = engine::getComponent<PriceButton>("Locked/Price");
    int taps = 0;
    engine::getComponent<engine::Button>("Locked/Price").onClick.add(&locked, [&taps] { ++taps; });
    hold(Currency::Bullets, 0);
    locked.setPrice(10'000);
    play("tap Locked/Price\nwait 0.3");
    EXPECT_TRUE(looksGrey("Locked/Price"));
    EXPECT_EQ(taps, 0);

    hold(Currency::Bullets, 10'000);
    // The short wait gives the button frames in which to notice the wallet before the tap comes.
    // The wallet holds exactly the price, and the count goes from 0 to 1, so the earlier tap was
    // dropped and not kept for later.
    play("wait 0.1\ntap Locked/Price\nwait 0.3");
    EXPECT_FALSE(looksGrey("Locked/Price"));
    EXPECT_EQ(taps, 1);
}

/// What may happen to a price button and to the wallets around it, for the property below.
struct Move {
    // Hold and Price use both the currency and the amount; the other kinds ignore them, though
    // they are generated and logged all the same.
    enum class Kind { Hold, Price, ShowInstead, OnSale, OffSale, Frame } kind = Kind::Frame;
    Currency currency = Currency::BossMoney;
    int amount = 0;
};

// The names are indexed by the kind's number, so they must stay in the order of the enumerators. A
// kind without a name makes at() throw.
std::string describe(const Move& move) {
    constexpr std::array names{"hold", "price", "show a text", "on sale", "off sale", "frame"};
    return fmt::format("{} {} {}", names.at(static_cast<std::size_t>(move.kind)), engine::enumName(move.currency),
                       move.amount);
}

// Hold is listed twice to weigh double against the other kinds. Amounts run from 0 to 59, a range
// narrow enough for wallets and prices to meet and cross.
rc::Gen<Move> someMove() {
    const auto currencies = rc::gen::elementOf(engine::enumValues<Currency>());
    return rc::gen::construct<Move>(rc::gen::element(Move::Kind::Hold, Move::Kind::Hold, Move::Kind::Price,
                                                     Move::Kind::ShowInstead, Move::Kind::OnSale, Move::Kind::OffSale,
                                                     Move::Kind::Frame),
                                    currencies, rc::gen::inRange(0, 60));
}

// The sentence of docs/kit.md: a price button looks grey for as long as the player cannot pay its price, whatever
// changes the wallet, and off sale; a text in its place is grey only off sale.
RC_GTEST_FIXTURE_PROP(PriceButtonTest, LooksGreyExactlyWhileItsPriceCannotBePaid, ()) {
    // The size of 30 bounds the length of a sequence, which keeps a failing one readable in the
    // log.
    const auto moves = *rc::gen::resize(30, rc::gen::container<std::vector<Move>>(someMove()));
    std::map<Currency, int> wallets;
    // The model is right only if it starts from the same amounts as the real wallets, so both
    // begin at zero.
    for (const Currency currency : engine::enumValues<Currency>()) {
        hold(currency, 0);
        wallets[currency] = 0;
    }
    // These three variables mirror the button: the scene file's currency, no price yet, and on
    // sale. Without a price the button must not be grey, even with empty wallets.
    Currency paidIn = Currency::HeistPoints;
    std::optional<int> price;
    bool onSale = true;

    for (const Move& move : moves) {
        RC_LOG() << describe(move) << '\n';
        switch (move.kind) {
        case Move::Kind::Hold:
            hold(move.currency, move.amount);
            wallets[walletOf(move.currency)] = move.amount;
            break;
        case Move::Kind::Price:
            button().setPrice(move.currency, move.amount);
            paidIn = move.currency;
            price = move.amount;
            break;
        case Move::Kind::ShowInstead:
            button().showInstead("Free");
            // A text drops the price but leaves the sale state alone, so a button that was off
            // sale stays grey.
            price.reset();
            break;
        case Move::Kind::OnSale:
        case Move::Kind::OffSale:
            onSale = move.kind == Move::Kind::OnSale;
            button().setOnSale(onSale);
            break;
        case Move::Kind::Frame: break;
        }
        frames(1);
        // Off sale wins over everything else. Otherwise a price of 30 against 29 is grey, against
        // 30 it is not, and with a text in place of the price the wallet does not matter.
        const bool honest = !onSale || (price && wallets[walletOf(paidIn)] < *price);
        RC_ASSERT(isGrey() == honest);
    }
}

} // namespace
} // namespace game
