#pragma once

#include "game/capos/shards/CapoKeySaveData.h"

namespace game {

/// The one store of keys, shards and the key shop's offers. It reads its file on first use, so it needs no place in
/// a scene. Whoever changes it calls `saveToJson` afterwards.
class CapoKeyManager {
public:
    static CapoKeySaveData& store();
    static void saveToJson();

    static void addLegendaryKey(int amount) { store().legendaryKeyAmount += amount; }
    static void addMasterKey(int amount) { store().masterKeyAmount += amount; }
    static void removeLegendaryKey(int amount) { addLegendaryKey(-amount); }
    static void removeMasterKey(int amount) { addMasterKey(-amount); }
    static int getLegendaryKeyAmount() { return store().legendaryKeyAmount; }
    static void setLegendaryKeyAmount(int amount) { store().legendaryKeyAmount = amount; }
    static int getMasterKeyAmount() { return store().masterKeyAmount; }
    static void setMasterKeyAmount(int amount) { store().masterKeyAmount = amount; }

    static void addCapoKey(const CapoKeySave& shards);
    /// Saves at once.
    static void removeCapoKey(const CapoKeySave& shards);
    static std::vector<CapoKeySave>& getCapoKeyDictionary() { return store().capoKeySave; }
    static void setCapoKeyDictionary(std::vector<CapoKeySave> shards) { store().capoKeySave = std::move(shards); }

    static std::int64_t getOfferTimeStamp() { return store().offerTimeStamp; }
    static void setOfferTimeStamp(std::int64_t stamp) { store().offerTimeStamp = stamp; }
    static std::vector<FightSystemShopOffer>& getFightSystemShopOffers() { return store().fightSystemShopOffers; }
    static void setFightSystemShopOffers(std::vector<FightSystemShopOffer> offers);
    /// Tells whether it was there.
    static bool removeFightSystemShopOffer(const FightSystemShopOffer& offer);
    /// Saves at once.
    static void AddReRollCounter();
    static int GetReRollCounter() { return store().reRollCounter; }
    static void SetReRollCounter(int counter) { store().reRollCounter = counter; }
    static bool getInstantiated() { return store().instantiated; }
    static void setInstantiated(bool instantiated) { store().instantiated = instantiated; }
    /// Shards and offers go by name, so those of the player's capo follow a new nickname. Saves if there are any.
    static void renameCapo(const std::string& oldName, const std::string& newName);
};

} // namespace game
