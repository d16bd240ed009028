/*
 * Covers offers that a server sends: reading the reply, showing the contents and handing over the
 * package. soundReply() builds an acceptable reply, which the tests either parse into the
 * fixture's offer or spoil in one place to see it refused. The panel and list tests then put a
 * controller into the scene, compare the lines it shows and check that the same package arrives in
 * the save.
 */
#include "ShopTest.h"
#include "engine/base/WallClock.h"
#include "game/foundation/online/account/UserController.h"
#include "game/shop/offers/IAPOfferManager.h"
#include "game/shop/offers/server/RequestShopOffers.h"
#include "game/shop/offers/server/ShopOfferManager.h"
#include "game/shop/offers/server/TimeLimitedOffersPanelController.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Json;
using testing::ElementsAre;

/// A common chest, three power-ups, two vouchers and boss money, from 1970 to 2033.
Json soundReply() {
    // The end is given as text and the start as a number, and so is one amount below, because the
    // reader has to accept both forms.
    Json reply = Json::object({{"start", 0}, {"end", "2000000000"}, {"packageName", "timelimitedoffer"}});
    // Every key from 0 to 20 must be present. Keys 4 to 12 hold an amount with a duration, the
    // others a plain number, and an amount of zero adds nothing to the package.
    for (int key = 0; key <= 20; ++key)
        reply.set(std::to_string(key), key >= 4 && key <= 12 ? Json::object({{"amount", 0}, {"duration", 9}}) : 0);
    reply.set("0", 1);
    reply.set("5", Json::object({{"amount", "3"}, {"duration", 3600}}));
    reply.set("13", 500);
    reply.set("17", 2);
    return reply;
}

class ServerOffers : public ShopTest {
protected:
    // The caller names the controller type, and the prefab of the given name must carry it.
    // Game_UI has to be in the scene already, as it becomes the parent.
    template <class Controller>
    static Controller& place(const std::string& name) {
        return engine::instantiate("shop/offers/" + name, engine::getObject("Game_UI")).get<Controller>();
    }

    static std::vector<std::string> linesOf(std::string_view list) {
        std::vector<std::string> lines;
        for (const auto& line : engine::getObject(list).children())
            lines.push_back(line->get<engine::Text>("ItemText").text());
        return lines;
    }

    static void expectPackageSaved() {
        EXPECT_THAT(savedGains(),
                    testing::IsSupersetOf({"1H5X:3:3600:x5", "CommonChests=1", "bossMoney=500", "h8:2:28800"}));
    }

    const ShopOffer offer = RequestShopOffers::createNewShopOffer(soundReply());
};

TEST_F(ServerOffers, TheServersOfferReachesTheScene) {
    UserController::RequestCreateUser();
    frames(10);
    openBase();
    const auto received = scripts<IAPOfferManager>().timeLimitedOffer;
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->getActivationStatus());
    EXPECT_EQ(received->shopPackage.itemTypes().size(), 4U);

    // The offer already in hand must report that it has run out; no new request is made.
    passHours(24);
    EXPECT_FALSE(received->getActivationStatus());
}

TEST_F(ServerOffers, AnUnsoundReplyIsRefusedWhole) {
    // One fault per key: a number that is not accepted there, a word for a number, a plain number
    // where an amount with a duration belongs, and an end beyond 32 bits. The reply is built anew
    // in each round so that faults do not add up.
    const std::map<std::string, Json> faults{{"2", 2}, {"13", "lots"}, {"4", 1}, {"end", 1LL << 40}};
    for (const auto& [key, value] : faults) {
        Json reply = soundReply();
        reply.set(key, value);
        EXPECT_THROW(RequestShopOffers::createNewShopOffer(reply), engine::JsonError) << key;
    }
    Json reply = soundReply();
    // A missing key is refused as well and not read as zero.
    reply.erase("20");
    EXPECT_THROW(RequestShopOffers::createNewShopOffer(reply), engine::JsonError);
}

TEST_F(ServerOffers, ThePanelSellsWhatItLists) {
    using Panel = TimeLimitedOffersPanelController;
    place<Panel>("TimeLimitedOffer").fillTimelimitedOffersPanel(offer);
    wait(0.5);
    EXPECT_THAT(linesOf("Scroll View/Viewport/Content"),
                ElementsAre("1H5X for 1H", "Common", "28800", "Get 500 Boss Money"));
    // The flag is down while a panel is open and up again after going back, which the second half
    // of the test needs to place its own.
    EXPECT_FALSE(Panel::timeLimitedOfferPanelcanBeOpened);
    play("back\nwait 0.5");
    EXPECT_TRUE(Panel::timeLimitedOfferPanelcanBeOpened);

    place<Panel>("TimeLimitedOffer").fillTimelimitedOffersPanel(offer);
    wait(0.5);
    buyThrough("Content/Button");
    expectPackageSaved();
}

TEST_F(ServerOffers, TheListHandsOverTheLastPackageOfAName) {
    auto& list = place<ShopOfferManager>("ShopOfferList");
    const engine::DateTime now = engine::WallClock::localNow();
    // The first offer still runs but has an empty package; the second, of the same name, has
    // expired but is filled. The time shown comes from the first and the goods from the last. Of
    // the 3725.5 seconds the wait uses up 0.5, and 3725 is 1 hour, 2 minutes and 5 seconds.
    list.addShopOffer({offer.productName, now.addSeconds(3725.5), now.addHours(-1), {}});
    list.addShopOffer({offer.productName, now.addHours(-1), now.addHours(-2), offer.shopPackage});
    wait(0.5);
    EXPECT_EQ(textAt("ListedOffer/TimeLeft"), "1h:02m:05.0s");

    tap("ListedOffer/Button");
    EXPECT_THAT(linesOf("PackagePanel/Content/Scroll View/Viewport/Content"),
                ElementsAre("Common Chest", "Power Up", "Instant Cash", "Boss Money"));
    expectPackageSaved();
}

} // namespace
} // namespace game
