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
    static int getMasterKeyAmount() { return store().masterKeyAmount; }

    static void addCapoKey(const CapoKeySave& shards);
    static void removeCapoKey(const CapoKeySave& shards);
    /// Shards and offers go by name, so those of the player's capo follow a new nickname. Saves if there are any.
    static void renameCapo(const std::string& oldName, const std::string& newName);
};

} // namespace game
