#include "game/ui/caches/SpriteSet.h"

#include "engine/Engine.h"
#include "engine/base/State.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteLibrary.h"

#include <fmt/format.h>
#include <map>

namespace game {

namespace {

auto& cachedSprites = engine::state<std::map<std::string, std::weak_ptr<SpriteSet::Frames>>>();

SpriteSet::Frames loadFrames(const std::string& address) {
    SpriteSet::Frames frames;
    while (const engine::Sprite next = engine::sprites().find(fmt::format("{}_{}", address, frames.size()))) {
        frames.push_back(next);
    }
    if (!frames.empty()) return frames;

    if (const engine::Sprite single(address); single) frames.push_back(single);
    return frames;
}

} // namespace

void SpriteSet::SpriteSetEntry::describe(engine::Binding<SpriteSetEntry>& bind) {
    ENGINE_BIND(key, assetReference);
}

SpriteSet::Frames& SpriteSet::SpriteSetEntry::LoadAndCacheSprites() {
    std::weak_ptr<Frames>& cached = cachedSprites[assetReference];
    value = cached.lock();
    if (!value) {
        value = std::make_shared<Frames>(loadFrames(assetReference));
        cached = value;
    }
    return *value;
}

engine::Sprite SpriteSet::SpriteSetEntry::GetAsset(int index) {
    const Frames& frames = LoadAndCacheSprites();
    if (index >= std::ssize(frames)) return nullptr;
    return frames.at(static_cast<std::size_t>(index));
}

void SpriteSet::SpriteSetEntry::UpdateFrame(engine::Image& target, int index) {
    target.setSprite(GetAsset(index));
}

void SpriteSet::SpriteSetEntry::CleanAsset() {
    cachedSprites.erase(assetReference);
    value = nullptr;
}

void SpriteSet::describe(engine::Binding<SpriteSet>& bind) {
    bind.field("entry", &SpriteSet::SpriteSetEntries);
}

SpriteSet::SpriteSetEntry* SpriteSet::GetSpriteSetEntry(std::string_view key) {
    const auto found = std::ranges::find(SpriteSetEntries.rbegin(), SpriteSetEntries.rend(), key, &SpriteSetEntry::key);
    return found == SpriteSetEntries.rend() ? nullptr : &*found;
}

void SpriteSet::LoadAndCacheSprites() {
    for (SpriteSetEntry& entry : SpriteSetEntries)
        entry.LoadAndCacheSprites();
}

void SpriteSet::UpdatePlayerProfileAssetReferences(const std::string& profileSprite) {
    for (SpriteSetEntry& entry : SpriteSetEntries) {
        if (entry.key != "CapoSprite") continue;
        entry.assetReference = profileSprite;
        entry.LoadAndCacheSprites();
    }
}

void SpriteSet::CleanSpriteSet() {
    for (SpriteSetEntry& entry : SpriteSetEntries)
        entry.CleanAsset();
}

} // namespace game
