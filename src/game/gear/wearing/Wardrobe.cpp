/*
 * Moves cards between the free stock and a capo. A card's isUsed and its place in the capo's
 * gearCards change together in takeOff and putOn, which don't save; the public methods save once
 * after all their changes.
 */
#include "game/gear/wearing/Wardrobe.h"

#include "engine/Engine.h"
#include "game/capos/collection/CapoManager.h"
#include "game/gear/collection/GearManager.h"

namespace game {
namespace {

using Type = GearCard::GearCardType;

void takeOff(Capo& capo, Type type) {
    // Loops until no card of the type is left, so a list that holds two of them is cleared too.
    while (const GearCardPtr card = Wardrobe::wornBy(capo, type)) {
        card->isUsed = false;
        std::erase(capo.gearCards, card);
    }
}

void putOn(Capo& capo, const GearCardPtr& card) {
    card->isUsed = true;
    capo.gearCards.push_back(card);
}

void save() {
    GearManager::saveGearCards();
    CapoManager::updatedSavedCapoList();
}

} // namespace

GearCardPtr Wardrobe::wornBy(const Capo& capo, Type type) {
    const auto worn = std::ranges::find(capo.gearCards, type, &GearCard::gearCardType);
    return worn == capo.gearCards.end() ? nullptr : *worn;
}

void Wardrobe::equip(Capo& capo, const GearCardPtr& card) {
    // Must precede putOn, which appends without checking: wornBy returns the first match and would
    // still find the old card.
    takeOff(capo, card->gearCardType);
    putOn(capo, card);
    save();
}

void Wardrobe::equipBest(Capo& capo) {
    if (GearManager::getAllUnusedGearCards().empty()) return;
    for (const Type type : {Type::Weapon, Type::Accessory, Type::Outfit}) {
        const GearCardList free = GearManager::getAllUnusedCardsSortedByFactor(type);
        // Slots in use stay as they are, even if a stronger card is free.
        if (!free.empty() && !wornBy(capo, type)) putOn(capo, free.front());
    }
    save();
}

void Wardrobe::remove(Capo& capo, Type type) {
    takeOff(capo, type);
    save();
}

void Wardrobe::removeAll(Capo& capo) {
    for (const Type type : engine::enumValues<Type>())
        takeOff(capo, type);
    save();
}

} // namespace game
