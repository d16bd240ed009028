/*
 * Turns a card into a key made of its type, a property, its rarity and its number within that
 * rarity, and looks up its texts and its colour by that key.
 */
#include "game/gear/workercards/CardsPropertyValues.h"

#include "engine/Engine.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/gear/workercards/CardManager.h"

namespace game {
namespace {

/// "EWON_EpicCard2" is the "WON" of the elevator's second epic card.
std::string keyOf(const Card& card, std::string_view property) {
    // The number counts from 1 by id among the cards of the same type and rarity. If the epic ones
    // had the ids 3, 7 and 12, card 7 would get 2. Changing a card's id or rarity can therefore
    // shift the keys of others.
    const auto number =
        std::ranges::count_if(CardManager::getBasicCards4IdleType(card.idleType), [&](const Card& other) {
            return other.rarity == card.rarity && other.cardId <= card.cardId;
        });
    // Only the first letter of the type is used: F, E or B.
    return fmt::format("{:.1}{}_{}Card{}", engine::enumName(card.idleType), property, engine::enumName(card.rarity),
                       number);
}

} // namespace

engine::Color CardsPropertyValues::getColor(const Card& card) {
    // Read once, at the first call, and kept from then on.
    static const engine::CsvTable colors = engine::readTable("gear/WorkerCardColors.csv");
    const std::string key = keyOf(card, "WC");
    for (const engine::CsvRow& row : colors) {
        if (row.text(0) == key) return engine::Color::parse(row.text(1));
    }
    // A key that is not in the table gives a default colour, not an error.
    return {};
}

std::string CardsPropertyValues::getOutfitName(const Card& card) {
    return localize(keyOf(card, "WON"));
}

std::string CardsPropertyValues::getCoolName(const Card& card) {
    return localize(keyOf(card, "WCN"));
}

} // namespace game
