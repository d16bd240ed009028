/*
 * Gives each boss money pack its title, price and tap handler from the product catalogue, then
 * offers the diamonds as items sold for boss money.
 */
#include "game/foundation/Foundation.h"
#include "game/shop/PriceLabel.h"
#include "game/shop/ShopManager.h"
#include "game/shop/catalogue/Products.h"
#include "game/shop/tabs/ShopTab.h"
#include "game/story/StoryQuestManager.h"

namespace game {

/// The tab of boss money, which is bought with no popup, and of diamonds.
class BossMoneyScrollViewController : public ShopTab {
    // The order is that of the tiles under BossMoney/Super Cash: bm300 fills child 0 and bm18000
    // child 5. A new id needs a tile at the same position.
    static constexpr std::array packs{"bm300", "bm600", "bm1500", "bm3000", "bm9000", "bm18000"};
    static constexpr int diamondsFromChapter = 40;

    void start() override {
        int position = 0;
        for (const char* productId : packs)
            offerPack(part("BossMoney/Super Cash").child(position++), productId);

        using enum BossMoneyPurchase;
        offerItems("Diamonds/Diamonds", {Diamonds1000, Diamonds2500, Diamonds5000});
        // The diamonds are filled in at any chapter, and the whole section stays hidden before
        // chapter 40.
        part("Diamonds").setActive(StoryQuestManager::chapterCounter >= diamondsFromChapter);
        showPurchaseReward();
    }

    void offerPack(const engine::Object& tile, const char* productId) {
        // Only the first entry is read, so a product listed in packs must name its boss money
        // first.
        const Goods& bossMoney = productWithId(productId).goods.front();
        tile.get<engine::Text>("Title").setText(localize("BossMoneyPackTitle", bossMoney.amount, bossMoney.title()));
        tile.get<PriceLabel>("Button/Price").setProduct(productId);
        onTap(this, tile.get<engine::Button>("Button"), [productId] { ShopManager::BuyPackage(productId); });
    }
};

ENGINE_COMPONENT(BossMoneyScrollViewController);

} // namespace game
