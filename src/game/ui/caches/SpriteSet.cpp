/*
 * Loads runs of sprites by address and shares each run among the entries that name it. The cache
 * holds only weak pointers, while the entries' value fields keep the frames alive, so a run goes
 * away once its last holder drops it, and the next request loads it again. An entry asks through
 * takeFrames, which loads only when the address is neither cached nor marked as failed, and then
 * locks the cached pointer into the entry.
 */
#include "game/ui/caches/SpriteSet.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/State.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteLibrary.h"

#include <fmt/format.h>
#include <map>
#include <set>
#include <stdexcept>

namespace game {

namespace {

auto& cachedSprites = engine::state<std::map<std::string, std::weak_ptr<SpriteSet::Frames>>>();
// Addresses whose load gave nothing. Nobody tries them again until one of their entries is cleaned.
auto& failedLoads = engine::state<std::set<std::string, std::less<>>>();

bool isCached(const std::string& address) {
    // The lookup adds an empty pointer for an unknown address, and that counts as expired.
    return !cachedSprites[address].expired();
}

bool isRecorded(const std::string& address) {
    return isCached(address) || failedLoads.contains(address);
}

void requestLoad(SpriteSet::SpriteSetEntry& entry) {
    if (!isRecorded(entry.assetReference)) entry.CacheSpritesTask();
}

// An entry's own request: the shared frames, or none after a failed load.
std::shared_ptr<SpriteSet::Frames> takeFrames(SpriteSet::SpriteSetEntry& entry) {
    requestLoad(entry);
    // After a failed load this is null, so the entry also lets go of any frames it held before.
    entry.value = cachedSprites[entry.assetReference].lock();
    return entry.value;
}

SpriteSet::Frames loadFrames(const std::string& address) {
    SpriteSet::Frames frames;
    // The count so far is the next suffix, so the first gap ends the run: with "_0", "_1" and "_3"
    // present, two frames are loaded.
    while (const engine::Sprite next = engine::sprites().find(fmt::format("{}_{}", address, frames.size()))) {
        frames.push_back(next);
    }
    if (!frames.empty()) return frames;

    // Reached only when there is no "_0": the address then names one picture, which becomes a run
    // of one.
    if (const engine::Sprite single = engine::sprites().find(address)) frames.push_back(single);
    return frames;
}

} // namespace

void SpriteSet::SpriteSetEntry::describe(engine::Binding<SpriteSetEntry>& bind) {
    ENGINE_BIND(key, assetReference);
}

void SpriteSet::SpriteSetEntry::CacheSpritesTask() {
    if (assetReference.empty()) {
        engine::log::error("Cachespritestask handle is not Valid!");
        failedLoads.insert(assetReference);
        return;
    }
    Frames frames = loadFrames(assetReference);
    if (frames.empty()) {
        engine::log::error("Cachespritestask value is null!");
        failedLoads.insert(assetReference);
        return;
    }
    value = std::make_shared<Frames>(std::move(frames));
    cachedSprites[assetReference] = value;
}

SpriteSet::Frames& SpriteSet::SpriteSetEntry::LoadAndCacheSprites() {
    if (!takeFrames(*this)) throw std::out_of_range(fmt::format("No frames are cached for \"{}\"", assetReference));
    return *value;
}

engine::Sprite SpriteSet::SpriteSetEntry::GetAsset(int index) {
    const Frames& frames = LoadAndCacheSprites();
    // A negative index passes this test, becomes a huge unsigned number in the cast, and makes
    // at() throw.
    if (index >= std::ssize(frames)) return nullptr;
    return frames.at(static_cast<std::size_t>(index));
}

void SpriteSet::SpriteSetEntry::UpdateFrame(engine::Image& target, int index) {
    try {
        target.setSprite(GetAsset(index));
    } catch (const std::exception& error) {
        engine::log::error(error.what());
    }
}

void SpriteSet::SpriteSetEntry::CleanAsset() {
    // Other entries with this address keep the old array until they next ask for their frames.
    cachedSprites.erase(assetReference);
    failedLoads.erase(assetReference);
    value = nullptr;
}

void SpriteSet::describe(engine::Binding<SpriteSet>& bind) {
    bind.field("entry", &SpriteSet::SpriteSetEntries);
}

SpriteSet::SpriteSetEntry* SpriteSet::GetSpriteSetEntry(std::string_view key) {
    // The search runs from the back, so the later of two equal keys wins. The result points into
    // the vector and is good only until that reallocates.
    const auto found = std::ranges::find(SpriteSetEntries.rbegin(), SpriteSetEntries.rend(), key, &SpriteSetEntry::key);
    return found == SpriteSetEntries.rend() ? nullptr : &*found;
}

void SpriteSet::LoadAndCacheSprites() {
    // Of several entries with one uncached address, only the first loads and gets its value here;
    // the others take theirs when they ask.
    for (SpriteSetEntry& entry : SpriteSetEntries)
        requestLoad(entry);
}

void SpriteSet::UpdatePlayerProfileAssetReferences(const std::string& profileSprite) {
    for (SpriteSetEntry& entry : SpriteSetEntries) {
        if (entry.key != "CapoSprite") continue;
        entry.assetReference = profileSprite;
        takeFrames(entry);
    }
}

void SpriteSet::CleanSpriteSet() {
    for (SpriteSetEntry& entry : SpriteSetEntries)
        entry.CleanAsset();
}

} // namespace game
