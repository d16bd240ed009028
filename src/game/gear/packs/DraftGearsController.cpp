/*
 * Draws the contents of a pack by weighted chance. Each draw rolls for a rarity by the pack's
 * odds, picks one of its cards at random, and adds a copy to that card's entry or starts a new
 * one. The bad luck rule runs next, and the sort comes last so that a card swapped in also finds
 * its place.
 */
#include "game/gear/packs/DraftGearsController.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "game/gear/collection/GearData.h"
#include "platform/files/Preferences.h"

namespace game {
namespace {

using Rarity = GearCard::Rarity;

constexpr int wholeChance = 1000;
constexpr std::array<DraftGearsController::Odds, 4> oddsByPack{{
    {12, {900, 90, 9, 1}},
    {21, {750, 200, 45, 5}},
    {51, {500, 300, 190, 10}},
    {99, {250, 450, 250, 50}},
}};
// getRarityFromValue takes these shares from a roll of up to 1000, so a smaller sum would leave
// rolls that match no rarity.
static_assert(std::ranges::all_of(oddsByPack, [](const auto& odds) {
    return odds.perMille[0] + odds.perMille[1] + odds.perMille[2] + odds.perMille[3] == wholeChance;
}));

/// The first four common cards of each type, with no copies to level them.
std::vector<GearCard> GetPredefinedGearCards() {
    std::vector<GearCard> cards = GearData::GetAllGearCards();
    std::erase_if(cards, [](const GearCard& card) {
        const bool isLastOfType = (card.id + 1) % GearData::cardsPerType == 0;
        return card.gearCardRarity != Rarity::Common || isLastOfType;
    });
    return cards;
}

// Ids run in blocks of cardsPerRarity, one block for each rarity in enum order, so the block's
// start plus a random offset gives the id.
void draftCardOfRarity(Rarity rarity, std::vector<GearCard>& cards) {
    const int id =
        static_cast<int>(rarity) * GearData::cardsPerRarity + engine::random().range(0, GearData::cardsPerRarity);
    auto entry = std::ranges::find(cards, id, &GearCard::id);
    if (entry == cards.end()) entry = cards.insert(entry, *GearData::getBaseGearCardById(id));
    ++entry->amount;
}

} // namespace

const DraftGearsController::Odds& DraftGearsController::oddsOf(Rarity pack) {
    return oddsByPack.at(static_cast<std::size_t>(pack));
}

std::vector<GearCard> DraftGearsController::draftGearCards(Rarity pack) {
    if (pack == Rarity::Common && platform::preferences().hasKey(firstPackKey)) {
        platform::preferences().deleteKey(firstPackKey);
        return GetPredefinedGearCards();
    }
    std::vector<GearCard> cards;
    for (int drawn = 0; drawn < oddsOf(pack).cards; ++drawn) {
        draftCardOfRarity(getRarityFromValue(pack, engine::random().range(1, wholeChance + 1)), cards);
    }
    reduceBadLuck(pack, cards);
    std::ranges::stable_sort(cards, std::greater(), &GearCard::gearCardRarity);
    return cards;
}

// In a Common pack a roll of 900 leaves 0 and gives the first rarity. A roll of 901 leaves 1, then
// -89, and gives the second. Only 1000 reaches the fourth.
Rarity DraftGearsController::getRarityFromValue(Rarity pack, int roll) {
    for (const Rarity rarity : engine::enumValues<Rarity>()) {
        roll -= oddsOf(pack).perMille.at(static_cast<std::size_t>(rarity));
        if (roll <= 0) return rarity;
    }
    return Rarity::Common;
}

void DraftGearsController::reduceBadLuck(Rarity pack, std::vector<GearCard>& cards) {
    if (cards.empty() || std::ranges::count(cards, pack, &GearCard::gearCardRarity) > 0) return;

    // Of the lowest rarity: the first single card, else the last of those with the fewest copies.
    auto least = std::ranges::min_element(cards, {}, &GearCard::gearCardRarity);
    for (auto entry = least; entry != cards.end() && least->amount > 1; ++entry) {
        if (entry->gearCardRarity == least->gearCardRarity && entry->amount <= least->amount) least = entry;
    }
    // The entry goes with all its copies. No entry has the pack's rarity at this point, so the
    // card drawn next starts an entry of its own.
    cards.erase(least);
    draftCardOfRarity(pack, cards);
}

} // namespace game
