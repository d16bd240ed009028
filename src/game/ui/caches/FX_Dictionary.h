#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace game {

class FightsystemFX;
class FightsystemFX_Directed;
class FightsystemFX_Grenade;

/// Effect templates by key. An effect comes from the pool whose label is its key, and is made anew only where there
/// is no such pool. Places are those of the world; the handle is empty for an unknown key and for a used-up pool.
class FX_Dictionary {
public:
    using Parent = engine::Ref<engine::Object>;

    struct FX_DictionaryEntry {
        static void describe(engine::Binding<FX_DictionaryEntry>& bind);

        template <class Effect = FightsystemFX>
        engine::Ref<Effect> InstantiateFX(Parent parent, engine::Vec2 position = {}, float rotation = 0) const {
            return effectOn<Effect>(place(parent, position, rotation));
        }

        /// Aimed at a point.
        template <class Effect = FightsystemFX_Directed>
        engine::Ref<Effect> InstantiateFX(Parent parent, engine::Vec2 position, float rotation,
                                          engine::Vec2 target) const {
            const auto effect = InstantiateFX<Effect>(parent, position, rotation);
            if (effect) effect->SetTarget(target);
            return effect;
        }

        /// Thrown from one object at another. Never from a pool.
        template <class Effect = FightsystemFX_Grenade>
        engine::Ref<Effect> InstantiateFX(Parent parent, engine::Vec2 position, float rotation, engine::Object& target,
                                          engine::Object& start) const {
            const auto effect = effectOn<Effect>(create(parent, position, rotation));
            if (effect) effect->SetTarget(target, start);
            return effect;
        }

        engine::Ref<engine::Object> place(Parent parent, engine::Vec2 position, float rotation) const;
        engine::Ref<engine::Object> create(Parent parent, engine::Vec2 position, float rotation) const;

        std::string Key;
        /// The template's address.
        std::string Value;
    };

    static void describe(engine::Binding<FX_Dictionary>& bind);

    template <class Effect = FightsystemFX>
    engine::Ref<Effect> InstantiateFX(std::string_view key, Parent parent, engine::Vec2 position = {},
                                      float rotation = 0) const {
        return entryFor(key).InstantiateFX<Effect>(parent, position, rotation);
    }

    template <class Effect = FightsystemFX_Directed>
    engine::Ref<Effect> InstantiateFX(std::string_view key, Parent parent, engine::Vec2 position, float rotation,
                                      engine::Vec2 target) const {
        return entryFor(key).InstantiateFX<Effect>(parent, position, rotation, target);
    }

    /// One for each entry, in order.
    template <class Effect = FightsystemFX>
    std::vector<engine::Ref<Effect>> InstantiateAllFX(Parent parent) const {
        std::vector<engine::Ref<Effect>> effects;
        effects.reserve(_dictionary.size());
        for (const FX_DictionaryEntry& entry : _dictionary)
            effects.push_back(entry.InstantiateFX<Effect>(parent));
        return effects;
    }

    /// The addresses of those templates that exist.
    std::vector<std::string> GetPrefabsAsync() const;

    std::vector<FX_DictionaryEntry> _dictionary;

private:
    template <class Effect>
    static engine::Ref<Effect> effectOn(engine::Ref<engine::Object> placed) {
        return placed ? placed->find<Effect>() : nullptr;
    }

    /// The first with that key, else one with no template, which a pool can still serve.
    FX_DictionaryEntry entryFor(std::string_view key) const;
};

} // namespace game
