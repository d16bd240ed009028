/*
 * Maps a card's id, rarity and type to text keys, sprite addresses and colour names. An id leads
 * to an entry of `items`, shared by the cards of all rarities that show the same piece, and the
 * rarity then chooses among the pictures. Types and abilities find their texts by their place in
 * the enumeration, so the order of those enumerations and of the table must not change.
 */
#include "game/gear/cards/GearLooks.h"

#include "engine/base/Numbers.h"
#include "game/fight/gear/GearAbility.h"
#include "game/foundation/Foundation.h"
#include "game/gear/collection/GearData.h"

namespace game {

namespace GearLooks {
namespace {

// `nameKey` is a text key, while the pictures are file names below "GearImages/".
struct Item {
    std::string_view nameKey;
    std::string_view picture;
    /// Filed under the name of an ability, which is not always the card's own.
    std::string_view legendaryPicture;
};

// The position is the id's remainder, so moving a row gives its name and pictures to other cards.
constexpr std::array<Item, GearData::cardsPerRarity> items{{
    {"Card_Slingshot", "slingshot", "InstantBonusDamage"},
    {"1799", "knife", "DamageOnDeath"},
    {"Card_Revolver", "revolver", "InstantBonusFirepower"},
    {"Card_BrassKnuckle", "brassknuckle", "BonusFirepowerPerRound"},
    {"Card_TommyGun", "tommygun", "BonusFirepowerAtHp"},
    {"Card_Dice", "dice", "DoubleAbilityDamage"},
    {"1800", "pendant", "IncreasedAbilityPoints"},
    {"1801", "gem", "NoAbilityCost"},
    {"1802", "pocketwatch", "AbilityPointsAtDeath"},
    {"1803", "ring", "IncreasedAbilityDamage"},
    {"1804", "don", "ShieldAllCapos"},
    {"1805", "gangleader", "ShieldAtHp"},
    {"1806", "capo", "ShieldOnDeath"},
    {"1807", "thug", "HealCapos"},
    {"1808", "mobster", "LastStand"},
}};

// Each is the first of a run of text keys, in the order of an enumeration.
constexpr int firstAbilityKey = 1502;
constexpr int firstEffectKey = 1517;
constexpr int firstTypeKey = 1605;

// The key is the first number plus the member's position: for Outfit, which is 1, the type key is
// 1605 + 1, "1606".
std::string keyAfter(int firstKey, auto member) {
    return std::to_string(firstKey + static_cast<int>(member));
}

// With 15 pieces to a rarity, ids 1, 16, 31 and 46 all lead to the knife.
const Item& itemOf(int id) {
    return items.at(static_cast<std::size_t>(id) % items.size());
}

// Text keys and picture names hold the rarity in small letters, as in "chest_rare"; colours and
// the sprites of `ofRarity` use the enumeration's own spelling.
std::string rarityWord(GearCard::Rarity rarity) {
    return engine::toLower(engine::enumName(rarity));
}

} // namespace

std::string getLocalizedName(const GearCard& card) {
    return getLocalizedRarityString(card.gearCardRarity) + " " + itemName(card);
}

std::string itemName(const GearCard& card) {
    return localize(itemOf(card.id).nameKey);
}

std::string getLocalizedRarityString(GearCard::Rarity rarity) {
    return localize("chest_" + rarityWord(rarity));
}

std::string localizeGearCardType(GearCard::GearCardType type) {
    return localize(keyAfter(firstTypeKey, type));
}

std::string getGearEffect(GearCard::GearCardType type) {
    return localize(keyAfter(firstEffectKey, type));
}

std::string factorText(const GearCard& card) {
    return "x" + engine::formatNumber(card.getGearCardFactor(), "0.00");
}

// Both numbers are passed as whole percentages: a factor of 0.25 becomes 25. Rounding keeps a
// product that falls just short of a whole number from losing one.
std::string getGearAbilityDescription(const GearCard& card) {
    if (!card.gearAbility) return {};
    const GearAbility& ability = *card.gearAbility;
    return localize(keyAfter(firstAbilityKey, ability.gearAbilityType), engine::roundToInt(100 * ability.factor),
                    engine::roundToInt(100 * ability.triggerValue));
}

// The rarity comes from the base card with this id, and an id without one gives an empty sprite. A
// rare card 16 shows "GearImages/knife_rare", whereas a legendary knife shows
// "GearImages/DamageOnDeath", with no rarity in its name.
engine::Sprite getGearSprite(int id) {
    const GearCardPtr card = GearData::getBaseGearCardById(id);
    if (!card) return nullptr;
    if (card->gearCardRarity == GearCard::Rarity::Legendary)
        return engine::Sprite(fmt::format("GearImages/{}", itemOf(id).legendaryPicture));
    return engine::Sprite(fmt::format("GearImages/{}_{}", itemOf(id).picture, rarityWord(card->gearCardRarity)));
}

engine::Sprite effectIcon(GearCard::GearCardType type) {
    // In the order of `GearCardType`: Weapon, Outfit, Accessory.
    constexpr std::array icons{"icons/firepower", "icons/health", "icons/energy"};
    return engine::Sprite(icons.at(static_cast<std::size_t>(type)));
}

// The colour is looked up by name, such as "gearFrameEpic", so each rarity needs a colour of that
// name.
engine::Color frameColor(GearCard::Rarity rarity) {
    return engine::Color::parse(fmt::format("gearFrame{}", engine::enumName(rarity)));
}

engine::Color glowColor(GearCard::Rarity rarity) {
    return engine::Color::parse(fmt::format("gearGlow{}", engine::enumName(rarity)));
}

engine::Sprite ofRarity(std::string_view family, GearCard::Rarity rarity) {
    return engine::Sprite(fmt::format("{}{}", family, engine::enumName(rarity)));
}

void showTile(const engine::Object& tile, const GearCard& card) {
    tile.get<engine::Image>().setSprite(ofRarity("kit/tile", card.gearCardRarity));
    tile.get<engine::Image>("GlowImage").setColor(glowColor(card.gearCardRarity));
    tile.get<engine::Image>("IconImage").setSprite(getGearSprite(card.id));
    tile.get<engine::Text>("LevelText").setText(localize("GearLevel", card.level + 1));
}

} // namespace GearLooks

} // namespace game
