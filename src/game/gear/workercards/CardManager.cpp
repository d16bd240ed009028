/*
 * Keeps the player's collection of worker cards, draws new ones from chests and turns spare copies
 * into levels. The collection is loaded on first use and held as one entry a card, with its copies
 * counted. Chest draws and LevelUp change it in memory only; buyChest and activate write it to the
 * file, and other callers of the single steps have to call SaveCardList themselves.
 */
#include "game/gear/workercards/CardManager.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "game/foundation/saves/SaveFiles.h"

#include <limits>
#include <map>

namespace game {
namespace {

using OwnedCard = CardManager::OwnedCard;
using Rarity = Card::RarityType;

/// A card of the collection with its copies. Older games wrote an entry for each copy, without a count: each of those
/// is one copy, and the entries of a card add up. One entry a card keeps the file small however many copies are won.
struct SavedCard : Card {
    /// None in an older game's entry.
    int copies = 0;
    SAVED_FIELDS(cardId, idleType, rarity, level, active, later(copies))

    /// A card that is owned has a copy.
    int copiesHeld() const { return std::max(copies, 1); }
};

struct CardSaveData {
    std::vector<SavedCard> savedCardList;
    SAVED_FIELDS(savedCardList)

    /// This game writes each card once with its copies, and an older one wrote each copy alike: a card that stands
    /// twice beside a count, or whose copies differ, was written by neither.
    void afterLoad() const {
        // One count anywhere marks the whole file as new. Two equal entries without counts pass
        // and become two copies, but the same pair in a file with a count is refused.
        const bool isCounted =
            std::ranges::any_of(savedCardList, [](const SavedCard& entry) { return entry.copies > 0; });
        std::map<std::pair<int, IdleType>, const SavedCard*> firstEntries;
        for (const SavedCard& entry : savedCardList) {
            // try_emplace leaves an earlier entry in place, so each repeat is compared with the
            // first. The pointers hold because the list doesn't change meanwhile.
            const auto [first, isFirst] = firstEntries.try_emplace({entry.cardId, entry.idleType}, &entry);
            if (isFirst) continue;
            const SavedCard& earlier = *first->second;
            if (isCounted || earlier.rarity != entry.rarity || earlier.level != entry.level ||
                earlier.active != entry.active)
                throw engine::JsonError("/savedCardList: the card " + entry.ToString() + " stands twice");
        }
    }
};

constexpr std::array cardRarities{Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};
// Each rarity's ids run up to the next entry: Rare has 8 to 13. The fifth value only closes the
// Legendary range.
constexpr std::array<int, 5> firstIdOfRarity{0, 8, 14, 18, 20};
constexpr Card tutorialCard{.cardId = 8, .idleType = IdleType::Floor, .rarity = Rarity::Rare};

/// Both lists go from Common to Legendary.
struct ChestContents {
    int cards;
    std::array<int, 4> guaranteed;
    std::array<double, 4> percent;
};

// Indexed by the chest's RarityType, Wooden to Legendary, so the order must match the enum. In
// each row the guaranteed cards count towards the total: the last has 17 fixed cards and draws the
// other 183.
constexpr std::array<ChestContents, 5> contentsByChest{{
    {3, {0, 0, 0, 0}, {96, 3.9, 0.1, 0}},
    {20, {0, 0, 0, 0}, {94.5, 5.2, 0.2, 0.1}},
    {40, {0, 2, 0, 0}, {85, 14.4, 0.4, 0.2}},
    {100, {0, 5, 1, 0}, {80, 17, 2.7, 0.3}},
    {200, {0, 14, 2, 1}, {77, 17, 5.5, 0.5}},
}};

const ChestContents* contentsOf(Rarity chest) {
    const auto index = static_cast<std::size_t>(chest);
    // Start lies past the table and gives null, which the callers turn into defaults of their own.
    return index < contentsByChest.size() ? &contentsByChest.at(index) : nullptr;
}

// Gives 4 for a rarity that no card has.
std::size_t indexOf(Rarity cardRarity) {
    return static_cast<std::size_t>(std::ranges::find(cardRarities, cardRarity) - cardRarities.begin());
}

// Empty means not loaded yet, which differs from a loaded collection without cards.
auto& loadedCards = engine::state<std::optional<std::vector<OwnedCard>>>();

std::vector<OwnedCard>& owned() {
    if (!loadedCards) CardManager::Reload();
    return *loadedCards;
}

auto entryOf(const Card& card) {
    // Matches by id and production type only, so a fresh card of level 0 finds the owned one at
    // its higher level. The iterator is invalid once a card is added.
    return std::ranges::find_if(owned(), [&card](const OwnedCard& entry) { return entry.card.isSame(card); });
}

/// `copies` is one or more.
void addCopies(const Card& card, int copies) {
    const auto entry = entryOf(card);
    if (entry == owned().end()) {
        // A new entry takes over the level and active state of the card passed in; for a known
        // card only the copies grow.
        owned().push_back({card, copies});
        return;
    }
    // Copies past the last level are kept, and a file may hold any count: the sum stops at the largest an int holds.
    entry->copies += std::min(copies, std::numeric_limits<int>::max() - entry->copies);
}

} // namespace

std::vector<Card> CardManager::getBasicCards4IdleType(IdleType idleType) {
    std::vector<Card> cards;
    for (std::size_t rarity = 0; rarity < cardRarities.size(); ++rarity) {
        for (int id = firstIdOfRarity.at(rarity); id < firstIdOfRarity.at(rarity + 1); ++id) {
            cards.push_back({.cardId = id, .idleType = idleType, .rarity = cardRarities.at(rarity)});
        }
    }
    return cards;
}

const std::vector<OwnedCard>& CardManager::getCardList() {
    return owned();
}

std::optional<OwnedCard> CardManager::findOwned(const Card& card) {
    const auto entry = entryOf(card);
    if (entry == owned().end()) return std::nullopt;
    // A copy, which doesn't follow later changes to the collection.
    return *entry;
}

bool CardManager::isSameCardInList(const Card& card, const std::vector<Card>& cardList) {
    return std::ranges::any_of(cardList, std::bind_front(&Card::isSame, card));
}

std::optional<Card> CardManager::getActiveCard(IdleType idleType) {
    for (const OwnedCard& entry : owned()) {
        if (entry.card.active && entry.card.idleType == idleType) return entry.card;
    }
    return std::nullopt;
}

double CardManager::getFactor(IdleType idleType) {
    const std::optional<Card> card = getActiveCard(idleType);
    // With no active card the factor is 1, which leaves earnings unchanged.
    return card ? card->getFactor() : 1;
}

void CardManager::activate(const Card& card) {
    for (OwnedCard& entry : owned()) {
        // One pass switches the chosen card on and the others of its type off, so at most one
        // stays active. If the card isn't owned, none of that type is.
        if (entry.card.idleType == card.idleType) entry.card.active = entry.card.isSame(card);
    }
    SaveCardList();
}

int CardManager::getNumCardsNeeded4ChestOfRarity(Rarity chest) {
    const ChestContents* contents = contentsOf(chest);
    return contents ? contents->cards : 0;
}

std::vector<Rarity> CardManager::getDefaultCardsForChestRarityType(Rarity chest) {
    std::vector<Rarity> defaults;
    if (const ChestContents* contents = contentsOf(chest)) {
        // The guaranteed cards come out from low to high: an Epic chest gives five Rare, then one
        // Epic.
        for (std::size_t rarity = 0; rarity < cardRarities.size(); ++rarity)
            defaults.insert(defaults.end(), static_cast<std::size_t>(contents->guaranteed.at(rarity)),
                            cardRarities.at(rarity));
    }
    return defaults;
}

Rarity CardManager::getRandomCardRarityType(Rarity chest) {
    const ChestContents* contents = contentsOf(chest);
    return contents ? cardRarities.at(engine::random().weightedIndex(contents->percent)) : Rarity::Common;
}

IdleType CardManager::getRandomCardIdleType() {
    // Relies on the numeric values of IdleType, so reordering that enum changes what chests give.
    return static_cast<IdleType>(engine::random().range(1, 4));
}

Card CardManager::BuyChestCard(Rarity cardRarity) {
    const std::size_t rarity = indexOf(cardRarity);
    const IdleType idleType = getRandomCardIdleType();
    // For a rarity that no card has, at() throws here, before the collection is touched.
    const int id = engine::random().range(firstIdOfRarity.at(rarity), firstIdOfRarity.at(rarity + 1));
    const Card card{.cardId = id, .idleType = idleType, .rarity = cardRarity};
    addCopy(card);
    return card;
}

Card CardManager::BuyFirstChestCard() {
    addCopy(tutorialCard);
    return tutorialCard;
}

std::vector<Card> CardManager::buyChest(Rarity chest, bool doLevelUp) {
    std::vector<Card> cards;
    for (const Rarity rarity : getDefaultCardsForChestRarityType(chest))
        cards.push_back(BuyChestCard(rarity));
    if (chest == Rarity::Start) cards.push_back(BuyFirstChestCard());
    // Fills up what the guaranteed cards leave open. A Start chest has a size of 0, so it keeps
    // just the tutorial card.
    while (std::ssize(cards) < getNumCardsNeeded4ChestOfRarity(chest))
        cards.push_back(BuyChestCard(getRandomCardRarityType(chest)));
    if (doLevelUp) LevelUp();
    // Saves once, after the levels are raised. The returned cards are as drawn, at level 0,
    // whatever level the owned ones have reached.
    SaveCardList();
    return cards;
}

void CardManager::addCopy(const Card& card) {
    addCopies(card, 1);
}

void CardManager::LevelUp() {
    for (auto& [card, copies] : owned()) {
        const int levelBefore = card.level;
        // A Common card of level 0 with 14 copies pays 5, then 8, and stops at level 2 with 1
        // copy, as the next level needs 13. The test for more than 0 ends the loop at the last
        // level, where the cost is 0 and would be met forever.
        while (card.getNeededCards() > 0 && copies >= card.getNeededCards()) {
            copies -= card.getNeededCards();
            ++card.level;
        }
        // Paying with the exact number leaves 0, but an owned card keeps at least one copy.
        copies = std::max(copies, 1);

        const bool isNewOrRaised = card.level == 0 || card.level > levelBefore;
        // A card already in the list isn't added again, and its entry keeps the level it had when
        // added.
        if (isNewOrRaised && !isSameCardInList(card, upgradedCardsList)) upgradedCardsList.push_back(card);
    }
}

void CardManager::SaveCardList() {
    CardSaveData record;
    // Each entry holds at least one copy, so the file is recognised as counted when it is loaded.
    for (const auto& [card, copies] : owned())
        record.savedCardList.push_back({card, copies});
    SaveFiles::SaveToJSon(FileType::CardList, record);
}

void CardManager::Reload() {
    // Must come before the loop: addCopies calls owned(), which would start Reload again while
    // nothing is loaded. It also leaves an empty collection when there is no file.
    loadedCards.emplace();
    const auto record = SaveFiles::LoadFromJSon<CardSaveData>(FileType::CardList);
    if (!record) return;
    // Repeated entries from an older game merge here into one card with the sum of their copies.
    for (const SavedCard& saved : record->savedCardList)
        addCopies(saved, saved.copiesHeld());
}

} // namespace game
