#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
} // namespace engine

namespace game {

/// A few named runs of frames: a capo's portraits, the frames of a puff. All entries with one address, in whatever
/// set, share one array of frames.
class SpriteSet {
public:
    using Frames = std::vector<engine::Sprite>;

    struct SpriteSetEntry {
        static void describe(engine::Binding<SpriteSetEntry>& bind);

        /// Throws for an address whose load failed, until one of its entries is cleaned.
        Frames& LoadAndCacheSprites();
        /// Loads the frames into the cache that all sets share. An address that names nothing logs an error and is
        /// marked as failed.
        void CacheSpritesTask();
        /// No sprite beyond the last frame; a negative index or a failed load throws.
        engine::Sprite GetAsset(int index);
        /// Leaves the image as it is, and logs why, when there is no such frame to show.
        void UpdateFrame(engine::Image& target, int index);
        /// Whoever asks next gets a fresh array.
        void CleanAsset();

        std::string key;
        /// One picture's address, or what comes before "_0", "_1" and so on.
        std::string assetReference;
        std::shared_ptr<Frames> value{};
    };

    static void describe(engine::Binding<SpriteSet>& bind);

    /// The last entry with that key, or null.
    SpriteSetEntry* GetSpriteSetEntry(std::string_view key);
    /// Starts the loads that are not under way; a failure shows only when an entry asks for its frames.
    void LoadAndCacheSprites();
    /// Points every "CapoSprite" entry at another picture.
    void UpdatePlayerProfileAssetReferences(const std::string& profileSprite);
    void CleanSpriteSet();

    std::vector<SpriteSetEntry> SpriteSetEntries;
};

} // namespace game
