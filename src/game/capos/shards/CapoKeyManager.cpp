/*
 * Keeps held shards as a list with one entry per capo name, next to the key counts and the shop's
 * offers, and writes them all as one JSON record. Access goes through `store`, which loads once
 * and then hands out a reference to the same object, so a change is seen at once but reaches the
 * file only at a save. `addCapoKey` and the offer methods leave that save to their caller.
 */
#include "game/capos/shards/CapoKeyManager.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/State.h"
#include "game/foundation/saves/SaveLoadManager.h"

#include "game/foundation/time/GameClock.h"
#include <algorithm>

namespace game {

namespace {

std::optional<CapoKeySaveData>& loadedStore = engine::state<std::optional<CapoKeySaveData>>();

CapoKeySaveData load() {
    // With no record to load, `instantiated` stays false, so KeyShop::renewOffersIfDue makes a
    // first batch even though this day has not turned.
    const CapoKeySaveData empty{.offerTimeStamp = GameClock::localNow().ticks()};
    return SaveLoadManager::LoadFromJSon<CapoKeySaveData>(FileType::CapoShard).value_or(empty);
}

} // namespace

CapoKeySaveData& CapoKeyManager::store() {
    if (!loadedStore) loadedStore = load();
    return *loadedStore;
}

void CapoKeyManager::saveToJson() {
    SaveLoadManager::SaveToJSon(FileType::CapoShard, store());
}

void CapoKeyManager::addCapoKey(const CapoKeySave& shards) {
    std::vector<CapoKeySave>& held = store().capoKeySave;
    // A name already held grows instead of getting a second entry: 20 held and 15 added give one
    // entry of 35.
    const auto entry = std::ranges::find(held, shards.capo, &CapoKeySave::capo);
    if (entry == held.end()) {
        held.push_back(shards);
    } else {
        entry->amount += shards.amount;
    }
}

void CapoKeyManager::removeCapoKey(const CapoKeySave& shards) {
    std::vector<CapoKeySave>& held = store().capoKeySave;
    const auto entry = std::ranges::find(held, shards.capo, &CapoKeySave::capo);
    if (entry == held.end()) {
        engine::log::error("CapoShardManager: removeCapoShard: capo not found in dictionary");
        return;
    }
    entry->amount -= shards.amount;
    // An entry used up exactly is dropped, so it no longer shows in the inventory; 75 less 60
    // stays as 15.
    if (entry->amount == 0) held.erase(entry);
    saveToJson();
}

void CapoKeyManager::setFightSystemShopOffers(std::vector<FightSystemShopOffer> offers) {
    store().fightSystemShopOffers = std::move(offers);
}

bool CapoKeyManager::removeFightSystemShopOffer(const FightSystemShopOffer& offer) {
    std::vector<FightSystemShopOffer>& offers = store().fightSystemShopOffers;
    // Offers carry no id, so all fields must match. Of two equal offers only the first goes.
    const auto listed = std::ranges::find(offers, offer);
    if (listed == offers.end()) return false;
    offers.erase(listed);
    return true;
}

void CapoKeyManager::AddReRollCounter() {
    ++store().reRollCounter;
    saveToJson();
}

void CapoKeyManager::renameCapo(const std::string& oldName, const std::string& newName) {
    // Offers of keys and bullets have an empty name too.
    if (oldName.empty()) return;

    bool changed = false;
    // The list is taken out and left empty, then refilled through `addCapoKey`, so shards already
    // held under the new name merge with the renamed ones instead of forming a second entry.
    for (CapoKeySave& shards : std::exchange(getCapoKeyDictionary(), {})) {
        if (shards.capo == oldName) {
            shards.capo = newName;
            changed = true;
        }
        addCapoKey(shards);
    }
    for (FightSystemShopOffer& offer : getFightSystemShopOffers()) {
        if (offer.capo != oldName) continue;
        offer.capo = newName;
        changed = true;
    }
    if (changed) saveToJson();
}

} // namespace game
