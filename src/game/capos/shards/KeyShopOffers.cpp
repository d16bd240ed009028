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

/// A second choice, for a first one whose kind had its turns: the kind itself while it has turns left, else any other
/// kind, unchecked.
std::size_t getRandomOfferType(std::size_t randomType, const Counts& chosen) {
    return chosen.at(randomType) < goodsByKind.at(randomType).limit ? randomType : anyKindBut(randomType);
}

/// Only first choices are counted, and a third choice is not checked, so a limit can be passed now and then.
std::size_t chooseKind(Counts& chosen) {
    const std::size_t first = random().index(kindCount);
    if (++chosen.at(first) <= goodsByKind.at(first).limit) return first;
    return getRandomOfferType(anyKindBut(first), chosen);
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

std::vector<FightSystemShopOffer> CreateFightSystemShopOffer(int numOffers) {
    Counts chosen{};
    std::vector<FightSystemShopOffer> offers;
    std::generate_n(std::back_inserter(offers), numOffers, [&] { return createOffer(chooseKind(chosen)); });
    return offers;
}

} // namespace game
