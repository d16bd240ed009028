/*
 * Holds the catalogue of what the shop sells and carries out a purchase. The helpers build the
 * functions that a product carries: a mark to test and spend, and an effect to run.
 * makeCatalogue() puts them into a table, which products() builds on first use and productWithId()
 * searches. What has been bought is kept in settings, preferences and flags elsewhere, never in
 * the catalogue, so each test reads the present state. grant() ties it together: it tests the
 * mark, spends it, then gives goods, stamps and effect in that order.
 */
#include "game/shop/catalogue/Products.h"

#include "engine/core/Faults.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/time/GameClock.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/StoryQuestManager.h"
#include "platform/files/Preferences.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using std::chrono::days;
using Items = ShopItemsManager;
using enum Goods::Kind;

// A function pointer carries no default arguments, so the calls in the table have to spell out
// every argument.
constexpr auto powerUp = &Goods::powerUp;
constexpr auto bullets = &Goods::instantBullets;
// Shared by the club and by double loyalty, so a change here moves both.
constexpr int membershipDays = 30;

// The functions capture the key as a view and not as a copy, so its text must live as long as the
// catalogue. The literals in the table do.
OnceOnly bySetting(std::string_view key, int value = 1) {
    return {[=] { return TutorialSettings::GetInt(key) == value; }, [=] { TutorialSettings::SetInt(key, value); }};
}

OnceOnly byPreference(std::string_view key) {
    return {[=] { return platform::preferences().getInt(key) == 1; }, [=] { platform::preferences().setInt(key, 1); }};
}

// The flag is captured by reference: a copy would freeze its value at the moment the catalogue is
// built, and spending it would change nothing in the game. The flag must therefore outlive the
// catalogue.
OnceOnly byFlag(bool& flag) {
    return {[&flag] { return flag; }, [&flag] { flag = true; }};
}

// Tied to the club index and not to a mark of its own, so the membership is sold out only as long
// as the index is 1. Once other code changes the index, it can be bought again.
OnceOnly whileMember() {
    return {[] { return Items::vezazClubIndex == 1; }, [] { Items::vezazClubIndex = 1; }};
}

// An effect, not a mark: it does not make a product sold out unless the product's own mark tests
// the same flag.
std::function<void()> sets(bool& flag) {
    return [&flag] { flag = true; };
}

// Overwrites the offer's time stamp with a default DateTime, where a running offer has a time
// still to come.
void closeOffer(IAPOffers offer) {
    Items::setPackageTimeStamp(DateTime(), offer);
}

/// An offer that is bought makes way for the next one, which runs for a day.
std::function<void()> handsOver(IAPOffers bought, IAPOffers next) {
    // The clock is read when the purchase runs this and not when the catalogue is built, so the
    // next offer gets its full day. A starter offer bought on the 3rd at noon opens the mighty
    // capo offer until the 4th at noon.
    return [=] {
        closeOffer(bought);
        Items::setPackageTimeStamp(GameClock::utcNow().addDays(1), next);
    };
}

// The weekly offer has no mark, so grant() never refuses it. Buying it only moves its time stamp
// to seven days after the purchase.
void restWeeklyOffer() {
    Items::setPackageTimeStamp(GameClock::utcNow().addDays(7), IAPOffers::WeeklyOffer);
}

// Assigns and does not multiply, so granting it twice does not stack. That matters because
// doubleincome has no mark and can be granted again.
void doubleIncome() {
    GameManager::allTimeCashBoost = GameManager::allTimeIdleCashBoost = true;
}

void doubleIncomeByOffer() {
    doubleIncome();
    closeOffer(IAPOffers::DoubleIncomeBonus);
}

// This setting is also the mark of removeadsbonus, so buying plain removeads sells out the bonus
// version too.
void removeVideos() {
    TutorialSettings::SetInt("BoughtRemoveAds", 1);
    Items::removeads = true;
}

// Writes the setting that removebarriersbonus has as its mark, so the plain purchase sells out the
// bonus one as well.
void removeBarriers() {
    TutorialSettings::SetInt("BoughtRemoveBarriers", 1);
    Items::blockadeRemover = true;
    // Story progress is made only if a task of this type is active at the moment of purchase.
    if (StoryQuestManager::isThisTaskTypeCurrentlyActive(TaskType::REMOVE_BLOCKADE))
        StoryQuestManager::progressUnblockBlockade();
    ShopManager::RemoveBlockades();
}

// The end is counted from now and not from the old end. Bought on day 0 and again on day 20, it
// runs until day 50, not day 60.
void doubleLoyalty() {
    Items::doubleLoyalty = true;
    Items::doubleLoyaltyDate = GameClock::utcNow().addDays(membershipDays).ticks();
}

// By the time this runs, the mark of the club product has already set the club index to 1, as
// grant() spends the mark before the effect. The login stamp is put a day back, so the moment of
// joining lies a full day after it.
void joinClub() {
    Items::vezazFamilyDate = GameClock::utcNow().addDays(membershipDays).ticks();
    Items::timeSinceLastLoginVezazClub = GameClock::utcNow().addDays(-1).ticks();
    PlayerProfileController::setVIPIndex(1);
}

// Besides granting the capo, this writes the setting that uniquecapooffer uses as its mark, so
// buying capopacktest sells that offer out. The name given to find() has to match the entry in the
// capo catalogue.
void GetRoccoValtieri() {
    Items::capopack = true;
    TutorialSettings::SetInt("UniqueCapoOffer", 1);
    platform::preferences().setInt("Rocco Valtieri", 1);
    CapoManager::grant(CapoCatalogue::find("Rocco Valtieri"));
}

// Has no mark, so a pack can be bought any number of times.
Product bossMoneyPack(std::string_view id, int amount, int stamps) {
    return {.id = id, .goods = {{BossMoney, amount}}, .stamps = stamps, .inShop = {true}};
}

/// The same goods at an offer's price. The two share their mark, so buying one sells both out.
Product offerOf(Product product, std::string_view id, ShopDisplay inShop = {}) {
    // The product comes in by value, so the original entry keeps its id and display. The copied
    // mark functions still point at the same setting or flag.
    product.id = id;
    // Replaces the display as a whole and inherits nothing from the original: chicagoofferpackage
    // names a popup but no tile, and mafiaclubpackoffer, which passes no display, does not
    // congratulate either.
    product.inShop = inShop;
    return product;
}

// clang-format off
std::vector<Product> makeCatalogue() {
    // Products that are listed twice, as themselves and through offerOf(), are built ahead of the
    // list. The name of a power-up repeats the numbers beside it, as 1d2x does for 2 and days(1),
    // so change them together.
    const Product chicago{
        .id = "chicagopack", .once = bySetting("ChicagoBought"),
        .goods = {{LegendarySafe, 10}, powerUp("1d2x", 2, days(1), 1), {BossMoney, 2000}, {LegendaryKey, 60},
                  bullets("2h Instant Bullets", 2h, 5)},
        .stamps = 1, .inShop = {true, "ChicagoPack", "ChicagoPanel"}};
    const Product hollywood{
        .id = "hollywoodpack", .once = bySetting("HollywoodBought"),
        .goods = {{LegendarySafe, 20}, powerUp("3d5x", 5, days(3), 1), {BossMoney, 3000},
                  bullets("12h InstantBullets", 12h, 3), {MasterKey, 60}},
        .stamps = 2, .inShop = {true, "HollywoodPack", "HollywoodPanel"}};
    const Product lasVegas{
        .id = "lasvegaspack", .once = bySetting("LasVegasBought"),
        .goods = {{LegendarySafe, 30}, powerUp("7d4x", 4, days(7), 1), {BossMoney, 5000},
                  bullets("1d InstantBullets", days(1), 3), {MasterKey, 180}},
        .stamps = 2, .inShop = {true, "LasVegasPack", "LasVegasPanel"}};
    const Product miami{
        .id = "miamipack", .once = bySetting("MiamiBought"),
        .goods = {{LegendarySafe, 50}, powerUp("14d4x", 4, days(14), 1), {BossMoney, 5000},
                  bullets("1d InstantBullets", days(1), 5), {MasterKey, 300}},
        .stamps = 2, .inShop = {true, "MiamiPack", "MiamiPanel"}};
    const Product club{
        .id = "mafiaclubpack", .once = whileMember(), .goods = {{Ticket, 1}, {BossMoney, 75}}, .effect = joinClub,
        .stamps = 1, .inShop = {true, "FamilyMembership", "VezazFamilyPackage"}};
    // The capo offers form a chain. This one closes CapoOffer and opens MightyCapoOffer, whose
    // product opens UniqueCapoOffer, whose product closes itself and opens nothing. The starter
    // and safe offers join the chain at MightyCapoOffer.
    const Product bigCapo{
        .id = "bigcapooffertest", .once = byFlag(Items::bigCapoOfferPack), .goods = {{BossMoney, 300}},
        .effect = handsOver(IAPOffers::CapoOffer, IAPOffers::MightyCapoOffer), .stamps = 1};

    return {
        // The numbers in these ids are not their amounts.
        bossMoneyPack("bm300", 300, 1),
        bossMoneyPack("bm600", 500, 1),
        bossMoneyPack("bm1500", 1100, 2),
        bossMoneyPack("bm3000", 2400, 2),
        bossMoneyPack("bm9000", 6500, 2),
        bossMoneyPack("bm18000", 13000, 2),

        // Bundles
        {.id = "welcomepack", .once = bySetting("NumberOfBoughtPackages", 1),
         .goods = {powerUp("7d5x", 5, days(7), 1), powerUp("1h10x", 10, 1h, 1), powerUp("1h2x", 2, 1h, 2),
                   Goods::instantCash("12h", 12h), {BossMoney, 1000}},
         .effect = sets(Items::welcomepackage), .stamps = 1, .inShop = {true, "WelcomePackPanel", "Welcome Offer"}},
        {.id = "bosspack", .once = bySetting("NumberOfBoughtPackages", 2),
         .goods = {powerUp("1h50x", 50, 1h, 1), powerUp("12h10x", 10, 12h, 2), powerUp("12h2x", 2, 12h, 2),
                   Goods::instantCash("3d", days(3)), {BossMoney, 2400}},
         .stamps = 2, .inShop = {true, "BossPack", "BossPack"}},
        {.id = "eventpackage", .once = byPreference("EventPackage"),
         .goods = {{LegendarySafe, 20}, bullets("1h Instant Bullets", 1h, 10), {BossMoney, 500}}, .stamps = 1},
        {.id = "onetimeoffer", .once = byFlag(Items::oneTimeOfferPack),
         .goods = {powerUp("5m50x", 50, 5min, 1), powerUp("1h5x", 5, 1h, 10), {BossMoney, 1200}},
         .stamps = 1, .inShop = {true, "OneTimeOfferPanel", "OneTimeOffer"}},
        {.id = "ticketoffer", .goods = {{Ticket, 10}}, .stamps = 1},
        {.id = "weeklyoffer",
         .goods = {powerUp("1h2x", 2, 1h, 3), powerUp("7d4x", 4, days(7), 1), {MysteryBoost},
                   bullets("12h Instant Bullets", 12h, 3)},
         .effect = restWeeklyOffer, .stamps = 2, .inShop = {true, "WeeklyOffer", "WeeklyOffer"}},
        {.id = "starteroffer", .once = bySetting("StarterOffer"), .goods = {{BossMoney, 300}},
         .effect = handsOver(IAPOffers::StarterOfferBonus, IAPOffers::MightyCapoOffer), .stamps = 1},
        {.id = "safeoffer", .once = {.isSpent = bySetting("SafeOffer").isSpent},
         .goods = {{LegendarySafe, 1}, bullets("1h Instant Bullets", 1h, 1)},
         .effect = handsOver(IAPOffers::SafeOffer, IAPOffers::MightyCapoOffer), .stamps = 1},

        // Cities
        chicago, offerOf(chicago, "chicagoofferpackage", {true, "ChicagoPack"}),
        hollywood, offerOf(hollywood, "hollywoodofferpackage", {true, "HollywoodPack"}),
        lasVegas, offerOf(lasVegas, "lasvegasofferpackage", {true, "LasVegasPack"}),
        miami, offerOf(miami, "miamipackoffer", {true, "MiamiPack"}),

        // Entitlements
        {.id = "doubleincome", .isForGood = true, .effect = doubleIncome,
         .stamps = 1, .inShop = {true, "2xIncomePanel", "DoubleIt"}},
        {.id = "removeads", .isForGood = true, .effect = removeVideos,
         .stamps = 2, .inShop = {true, "RemoveAdsPack", "RemoveAds"}},
        {.id = "removebarriers", .isForGood = true, .effect = removeBarriers,
         .stamps = 1, .inShop = {true, "BlockadePack", "RemoveBlockades"}},
        {.id = "doubleincomebonus", .isForGood = true, .once = bySetting("BoughtDoubleINC"),
         .goods = {powerUp("1h2x", 2, 1h, 1), {MysteryBoost}}, .effect = doubleIncomeByOffer, .stamps = 1},
        {.id = "removeadsbonus", .isForGood = true, .once = bySetting("BoughtRemoveAds"),
         .goods = {powerUp("1h2x", 2, 1h, 2), {MysteryBoost}, bullets("8h Instant Bullets", 8h, 2)},
         .effect = removeVideos, .stamps = 1},
        {.id = "removebarriersbonus", .isForGood = true, .once = bySetting("BoughtRemoveBarriers"),
         .goods = {powerUp("1h2x", 2, 1h, 2), bullets("8h Instant Bullets", 8h, 1)},
         .effect = removeBarriers, .stamps = 2},
        {.id = "doublebullets", .isForGood = true, .effect = sets(Items::doubleBullets)},
        {.id = "doubleofflinebullets", .isForGood = true, .effect = sets(Items::doubleOfflineBullets)},
        {.id = "fastforwardforever", .isForGood = true, .effect = sets(Items::fastForwardBoost), .stamps = 2},
        {.id = "doubleheistpackage", .isForGood = true, .effect = sets(Items::doubleHeist), .stamps = 1},
        {.id = "doubleloyalty", .effect = doubleLoyalty},
        {.id = "bulletdelivery", .effect = Items::addDailyDelivery},
        club, offerOf(club, "mafiaclubpackoffer"),

        // Chests, card packs and safes
        {.id = "smallchestoffer", .once = bySetting("SmallChestOffer"),
         .goods = {{EpicChest, 1}, {RareChest, 3}, {CommonChest, 5}},
         .stamps = 1, .inShop = {true, "ChestPack", "ChestOffer"}},
        {.id = "mediumchestoffer", .once = bySetting("BoughtChestOffer"),
         .goods = {{LegendaryChest, 2}, {EpicChest, 3}, {RareChest, 5}}, .effect = sets(Items::chestOffer),
         .stamps = 2, .inShop = {true, "BigChestPack", "BigChestOffer"}},
        {.id = "smallcardpackoffer", .once = bySetting("SmallCardPackOffer"),
         .goods = {{CommonCardPack, 5}, {RareCardPack, 3}, {EpicCardPack, 1}}},
        {.id = "cardpackoffer", .once = bySetting("CardPackOffer"),
         .goods = {{RareCardPack, 5}, {EpicCardPack, 3}, {LegendaryCardPack, 1}},
         .inShop = {true, "CardPack", "CardPackOffer"}},
        {.id = "legendarysafeoffertest", .once = byFlag(Items::legendarySafeOffer), .goods = {{LegendarySafe, 3}},
         .stamps = 1},

        // Capo offers. But for the last, the panel that sells one draws its capo.
        {.id = "smallcapooffertest", .once = byFlag(Items::smallCapoOfferPack),
         .goods = {{BossMoney, 100}, bullets("8h Instant Bullets", 8h, 1)}, .stamps = 1},
        {.id = "mediumcapooffertest", .once = byFlag(Items::mediumCapoOfferPack),
         .goods = {{BossMoney, 200}, bullets("24h Instant Bullets", 24h, 1)}, .stamps = 1},
        bigCapo, offerOf(bigCapo, "bigcapooffertimetest"),
        {.id = "mightycapooffertest", .once = byFlag(Items::mightyCapoOfferPack),
         .goods = {{LegendarySafe, 5}, bullets("12h Instant Bullets", 12h, 3)},
         .effect = handsOver(IAPOffers::MightyCapoOffer, IAPOffers::UniqueCapoOffer)},
        {.id = "giantcapooffer", .once = byFlag(Items::giantCapoOfferPack),
         .goods = {{BossMoney, 4000}, {LegendarySafe, 30}}, .stamps = 2},
        {.id = "uniquecapooffer", .once = bySetting("UniqueCapoOffer"),
         .goods = {bullets("1h Instant Bullets", 1h, 3)},
         .effect = [] { closeOffer(IAPOffers::UniqueCapoOffer); }, .stamps = 1},
        {.id = "capopacktest",
         .goods = {{LegendarySafe, 50}, bullets("1d InstantBullets", days(1), 3), {MasterKey, 180},
                   {LegendaryKey, 180}, {LegendaryCardPack, 3}, {BossMoney, 5000}},
         .effect = GetRoccoValtieri, .stamps = 2, .inShop = {.tile = "CapoDeiCapi"}},

        // Known to the store, but no screen sells them.
        {.id = "premiumdelivery", .isForGood = true},
        {.id = "dailydelivery", .isForGood = true},
        {.id = "activediscord"},
        {.id = "invitediscord"},
        {.id = "timelimitedoffer"},
    };
}
// clang-format on

} // namespace

// A product without a mark is never sold out, so each call pays it out again; the caller must call
// this once per purchase. The mark is spent before anything is handed out, so a second call finds
// the product sold out even if it comes from within the effect.
void Product::grant() const {
    if (isSoldOut()) return;

    // A mark may have a test but no spend function, as safeoffer does, and calling an empty
    // std::function throws.
    if (once.spend) once.spend();
    for (const Goods& part : goods)
        part.grant();
    if (stamps > 0) Items::addStamp(stamps);
    // A fault in another feature must not keep what has been paid for from being saved.
    if (effect) engine::guarded("purchase", effect);
}

// Built on the first call and never changed afterwards, so references and pointers to its products
// stay valid while the program runs.
const std::vector<Product>& products() {
    static const std::vector<Product> catalogue = makeCatalogue();
    return catalogue;
}

// Searches from the front and returns the first match, so an id that was listed twice would hide
// its second product.
const Product& productWithId(std::string_view id) {
    const auto product = std::ranges::find(products(), id, &Product::id);
    if (product == products().end()) throw std::out_of_range("there is no product " + std::string(id));
    return *product;
}

} // namespace game
