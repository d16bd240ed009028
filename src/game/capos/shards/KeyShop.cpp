/*
 * Runs the key shop's day: a batch of offers, paid rerolls, purchases, and the exchange of sixty
 * pieces for a capo. The stock, offers, counter and day stamp live in CapoKeyManager, so the
 * functions here keep no state of their own. Each action checks first, then takes payment or
 * pieces, then hands over the goods and saves, so a refused action leaves the store as it was.
 */
#include "game/capos/shards/KeyShop.h"

#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/safes/CapoDraws.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/capos/shards/KeyShopOffers.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/shop/Payments.h"

#include "game/foundation/time/CalendarDays.h"
#include "game/foundation/time/GameClock.h"
#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace game::KeyShop {

namespace {

using engine::DateTime;
using enum FightSystemShopOffer::OfferTypes;

constexpr int offersADay = 6;
constexpr std::array reRollCosts = {50, 100, 200};
// Bit 62 flags the stamp as UTC and must be masked off before the rest is read as ticks.
constexpr std::int64_t utcMark = std::int64_t{1} << 62;
// Indexed by the offer's kind, so the order must follow OfferTypes.
constexpr std::array purchaseByKind = {BossMoneyPurchase::InstantBullets, BossMoneyPurchase::MasterKey,
                                       BossMoneyPurchase::LegendaryKey, BossMoneyPurchase::CapoKey};

void replaceOffers() {
    CapoKeyManager::setFightSystemShopOffers(CreateFightSystemShopOffer(offersADay));
    CapoKeyManager::setInstantiated(true);
    CapoKeyManager::saveToJson();
}

void deliver(const FightSystemShopOffer& offer) {
    switch (offer.offerType) {
    case InstantBullet:
        InstantBulletsManager::addItemToList(
            {fmt::format("{}m Instant Bullets", offer.amount), 1, static_cast<float>(offer.amount * 60)});
        break;
    case SpecificCapoShard: CapoKeyManager::addMasterKey(offer.amount); break;
    case RandomCapoShard: CapoKeyManager::addLegendaryKey(offer.amount); break;
    case CapoShard: CapoKeyManager::addCapoKey({offer.capo, offer.amount}); break;
    }
}

bool holdsEnough(const Item& item) {
    // The current stock decides, not `item.amount`, because the caller may hold an older copy. The
    // name is compared too, as shards of different capos share one kind.
    return std::ranges::any_of(inventory(), [&](const Item& held) {
        return held.type == item.type && held.capo == item.capo && held.amount >= piecesForACapo;
    });
}

} // namespace

bool resetOffers() {
    // `utcMark - 1` has the 62 lower bits set, so the mask drops the flag and keeps the ticks.
    return hasDayTurnedSince(CapoKeyManager::getOfferTimeStamp() & (utcMark - 1), Calendar::Utc);
}

bool renewOffersIfDue() {
    // A new day also gives back the rerolls and moves the stamp. A first batch on the same day
    // leaves both alone. The setters need no save here, since `replaceOffers` saves the whole
    // store.
    if (resetOffers()) {
        CapoKeyManager::SetReRollCounter(0);
        CapoKeyManager::setOfferTimeStamp(GameClock::utcNow().date().ticks() | utcMark);
    } else if (CapoKeyManager::getInstantiated()) {
        return false;
    }
    replaceOffers();
    return true;
}

double secondsUntilNewOffers() {
    const DateTime now = GameClock::utcNow();
    // Counts to the next UTC midnight: at 22:30 the result is 5400.
    return (now.date().addDays(1) - now).totalSeconds();
}

bool buyOffer(const FightSystemShopOffer& offer) {
    const std::vector<FightSystemShopOffer>& offers = CapoKeyManager::getFightSystemShopOffers();
    // Looked up before paying, so a second press on an offer already sold costs nothing.
    if (std::ranges::find(offers, offer) == offers.end()) return false;
    if (!payBossMoney(offer.cost(), purchaseByKind.at(static_cast<std::size_t>(offer.offerType)))) return false;

    // The goods and the boss money that paid for them lie in two files.
    const SaveBatch batch;
    // Delivery comes before the removal, so `offer` can still be read even if it refers into the
    // list itself.
    deliver(offer);
    CapoKeyManager::removeFightSystemShopOffer(offer);
    CapoKeyManager::saveToJson();
    SaveLoadManager::saveGameAndScene();
    return true;
}

int reRollsLeft() {
    return reRollsADay - CapoKeyManager::GetReRollCounter();
}

int getCostForReRoll() {
    const auto used = static_cast<std::size_t>(CapoKeyManager::GetReRollCounter());
    // The first three rerolls cost 50, 100 and 200; a higher count keeps the last price instead of
    // running past the table.
    return used < reRollCosts.size() ? reRollCosts.at(used) : reRollCosts.back();
}

bool reRoll() {
    // The count is tested first, so nothing is paid once the day's rerolls are used up. The day
    // stamp is not touched, so the new batch still ends at the same midnight.
    if (reRollsLeft() < 1 || !payBossMoney(getCostForReRoll(), BossMoneyPurchase::KeyReRoll)) return false;
    CapoKeyManager::AddReRollCounter();
    replaceOffers();
    SaveLoadManager::saveGameAndScene();
    return true;
}

std::vector<Item> inventory() {
    std::vector<Item> items;
    const int masterKeys = CapoKeyManager::getMasterKeyAmount();
    const int legendaryKeys = CapoKeyManager::getLegendaryKeyAmount();
    if (masterKeys > 0) items.push_back({SpecificCapoShard, masterKeys});
    if (legendaryKeys > 0) items.push_back({RandomCapoShard, legendaryKeys});
    for (const CapoKeySave& shards : CapoKeyManager::getCapoKeyDictionary()) {
        items.push_back({CapoShard, shards.amount, shards.capo});
    }
    return items;
}

CapoPtr capoOfShards(std::string_view name) {
    const CapoPtr& player = CapoManager::getPlayerCapo();
    // The player's capo is accepted whatever its rarity; others must be legendary. A player capo
    // must exist, as it is read unchecked.
    if (player->fullName == name) return player;
    const CapoPtr capo = CapoCatalogue::find(name);
    return capo && capo->capoRarityType == Capo::CapoRarityType::Legendary ? capo : nullptr;
}

std::optional<CapoGrant> redeem(const Item& item, const CapoPtr& chosen) {
    if (!holdsEnough(item)) return std::nullopt;

    CapoPtr capo = chosen;
    if (item.type == RandomCapoShard) capo = CapoDraws::getCapoFromList(Capo::CapoRarityType::Legendary);
    if (item.type == CapoShard) capo = capoOfShards(item.capo);
    // The capo is settled before any pieces are taken, so master keys without a choice, or shards
    // of an unknown capo, cost nothing.
    if (!capo) return std::nullopt;

    if (item.type == CapoShard) {
        CapoKeyManager::removeCapoKey({item.capo, piecesForACapo});
    } else if (item.type == RandomCapoShard) {
        CapoKeyManager::removeLegendaryKey(piecesForACapo);
    } else {
        // Only master keys get here: `inventory` never lists instant bullets, so `holdsEnough` has
        // already refused them. From 75 keys, 15 remain.
        CapoKeyManager::removeMasterKey(piecesForACapo);
    }
    CapoGrant grant = CapoManager::grant(capo);
    CapoKeyManager::saveToJson();
    return grant;
}

} // namespace game::KeyShop
