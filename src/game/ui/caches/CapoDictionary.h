#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Records by name. Each is made when it is first asked for, and then shared: what one caller
/// changes in it, the next one sees.
template <class Asset>
class AssetDictionary {
public:
    using AssetPointer = std::shared_ptr<Asset>;

    void add(std::string key, std::function<AssetPointer()> load) {
        entries.push_back({std::move(key), std::move(load), nullptr});
    }

    /// From the last entry with that key; null if there is none.
    AssetPointer GetCapoAsset(std::string_view key) {
        const auto found = std::ranges::find(entries.rbegin(), entries.rend(), key, &Entry::key);
        if (found != entries.rend()) return loaded(*found);

        engine::log::error("GetCapoAsset didn't find correct capo asset with key: " + std::string(key));
        return nullptr;
    }

    /// In the dictionary's order; with no keys, all of them. Unknown keys are passed over.
    std::vector<AssetPointer> GetCaposAsync(const std::optional<std::vector<std::string>>& keys = std::nullopt) {
        std::vector<AssetPointer> found;
        for (Entry& entry : entries) {
            if (keys && std::ranges::find(*keys, entry.key) == keys->end()) continue;
            if (AssetPointer asset = loaded(entry)) found.push_back(std::move(asset));
        }
        return found;
    }

    void CleanDictionarySprites() {
        for (const Entry& entry : entries) {
            if constexpr (requires { entry.asset->spriteSet; }) {
                if (entry.asset) entry.asset->spriteSet.CleanSpriteSet();
            }
        }
    }

    void CleanDictionary() {
        CleanDictionarySprites();
        for (Entry& entry : entries)
            entry.asset = nullptr;
    }

private:
    struct Entry {
        std::string key;
        std::function<AssetPointer()> load;
        AssetPointer asset;
    };

    static AssetPointer loaded(Entry& entry) {
        if (!entry.asset) entry.asset = entry.load();
        if (!entry.asset) engine::log::error("Failed to load Capo Asset with key: " + entry.key);
        return entry.asset;
    }

    std::vector<Entry> entries;
};

struct Capo;
using CapoDictionary = AssetDictionary<Capo>;

} // namespace game
