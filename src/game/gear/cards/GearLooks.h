#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"
#include "game/gear/GearCard.h"

namespace engine {
class Object;
}

namespace game {

/// The words and pictures of gear.
namespace GearLooks {

/// "Rare Knife".
std::string getLocalizedName(const GearCard& card);
/// "Knife".
std::string itemName(const GearCard& card);
std::string getLocalizedRarityString(GearCard::Rarity rarity);
std::string localizeGearCardType(GearCard::GearCardType type);
/// What cards of this type raise.
std::string getGearEffect(GearCard::GearCardType type);
/// "x1.07".
std::string factorText(const GearCard& card);
/// Empty for a card without one.
std::string getGearAbilityDescription(const GearCard& card);

engine::Sprite getGearSprite(int id);
engine::Sprite effectIcon(GearCard::GearCardType type);
engine::Color frameColor(GearCard::Rarity rarity);
engine::Color glowColor(GearCard::Rarity rarity);
/// The picture of a family such as "kit/card" or "items/pack" for this rarity.
engine::Sprite ofRarity(std::string_view family, GearCard::Rarity rarity);

/// Fills an object made from the template "gear/GearTile".
void showTile(const engine::Object& tile, const GearCard& card);

} // namespace GearLooks

} // namespace game
