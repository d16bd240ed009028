#include "game/capos/shards/KeyShopOffers.h"

#include "engine/base/Random.h"
#include "game/capos/collection/CapoCatalogue.h"

#include <array>

namespace game {

namespace {

using engine::random;
using OfferTypes = FightSystemShopOffer::OfferTypes;

struct Goods {
    int amountPerBundle;
    int pricePerBundle;
    /// How often the kind may be the first choice in one batch.
    int limit;
};

constexpr int kindCount = 4;
constexpr int unlimited = std::numeric_limits<int>::max();
constexpr std::array<Goods, kindCount> goodsByKind = {{{10, 25, 1}, {5, 100, 2}, {5, 75, 2}, {5, 125, unlimited}}};
constexpr int mostBundles = 12;
constexpr int discountStep = 10;
constexpr int mostDiscountSteps = 7;

using Counts = std::array<int, kindCount>;

std::size_t anyKindBut(std::size_t excluded) {
    return (excluded + 1 + random().index(kindCount - 1)) % kindCount;
}

/// Only first choices are counted, and a third choice is not checked, so a limit can be passed now and then.
std::size_t chooseKind(Counts& chosen) {
    const std::size_t first = random().index(kindCount);
    if (++chosen.at(first) <= goodsByKind.at(first).limit) return first;
    const std::size_t second = anyKindBut(first);
    return chosen.at(second) < goodsByKind.at(second).limit ? second : anyKindBut(second);
}

FightSystemShopOffer createOffer(std::size_t kind) {
    const Goods& goods = goodsByKind.at(kind);
    const int bundles = random().range(1, mostBundles + 1);
    FightSystemShopOffer offer{.offerType = static_cast<OfferTypes>(kind),
                               .amount = goods.amountPerBundle * bundles,
                               .price = goods.pricePerBundle * bundles};
    if (offer.offerType == OfferTypes::CapoShard) {
        const CapoList legendaries = CapoCatalogue::ofRarity(Capo::CapoRarityType::Legendary);
        offer.capo = random().pick(legendaries)->fullName;
    }
    if (random().chance(0.5)) offer.discount = discountStep * random().range(1, mostDiscountSteps + 1);
    return offer;
}

} // namespace

std::vector<FightSystemShopOffer> CreateFightSystemShopOffers(int count) {
    Counts chosen{};
    std::vector<FightSystemShopOffer> offers;
    std::generate_n(std::back_inserter(offers), count, [&] { return createOffer(chooseKind(chosen)); });
    return offers;
}

} // namespace game
