/*
 * Turns a key into an effect object in the world, either taken from a pool or built from a
 * template. `place` asks the pool first and falls back on `create` only where no pool has that
 * label.
 */
#include "game/ui/caches/FX_Dictionary.h"

#include "engine/Engine.h"
#include "game/foundation/pools/ObjectPoolController.h"

namespace game {

void FX_Dictionary::FX_DictionaryEntry::describe(engine::Binding<FX_DictionaryEntry>& bind) {
    ENGINE_BIND(Key, Value);
}

engine::Ref<engine::Object> FX_Dictionary::FX_DictionaryEntry::place(Parent parent, engine::Vec2 position,
                                                                     float rotation) const {
    const auto pool = ObjectPoolController::GetPool(Key);
    if (!pool) return create(parent, position, rotation);

    const auto pooled = pool->WaitForPooledObject(position, rotation, parent);
    // A pool that has nothing to give ends the attempt here; `create` is not tried, so the pool's
    // size limits the effect.
    return pooled ? &pooled->object() : nullptr;
}

engine::Ref<engine::Object> FX_Dictionary::FX_DictionaryEntry::create(Parent parent, engine::Vec2 position,
                                                                      float rotation) const {
    if (Value.empty()) return nullptr;

    engine::Object& effect = engine::instantiate(Value, parent);
    effect.setWorldPosition(position);
    // The given rotation is the world's, so the parent's is taken off: 90 under a parent turned by
    // 30 becomes 60.
    effect.setRotation(rotation - (parent ? parent->worldRotation() : 0));
    return effect;
}

void FX_Dictionary::describe(engine::Binding<FX_Dictionary>& bind) {
    bind.field("entry", &FX_Dictionary::_dictionary);
}

std::vector<std::string> FX_Dictionary::GetPrefabsAsync() const {
    std::vector<std::string> addresses;
    for (const FX_DictionaryEntry& entry : _dictionary) {
        if (engine::templateExists(entry.Value)) addresses.push_back(entry.Value);
    }
    return addresses;
}

FX_Dictionary::FX_DictionaryEntry FX_Dictionary::entryFor(std::string_view key) const {
    const auto found = std::ranges::find(_dictionary, key, &FX_DictionaryEntry::Key);
    return found != _dictionary.end() ? *found : FX_DictionaryEntry{.Key = std::string(key)};
}

} // namespace game
