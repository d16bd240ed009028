#pragma once

#include "engine/base/State.h"
#include "game/gear/workercards/Card.h"

#include <optional>

namespace game {

/// The player's worker cards, and the chests that give them. Its file is read on first use, and every change is saved.
class CardManager {
public:
    struct OwnedCard {
        Card card;
        /// Toward the next level. A card that has used up its copies still keeps one.
        int copies = 1;
    };

    /// Cards that are new or have risen since the player was last congratulated, in the order found.
    static inline auto& upgradedCardsList = engine::state<std::vector<Card>>();

    /// The twenty cards of a production type, by id, at level 0.
    static std::vector<Card> getBasicCards4IdleType(IdleType idleType);
    static const std::vector<OwnedCard>& getCardList();
    static std::optional<OwnedCard> findOwned(const Card& card);
    static bool isSameCardInList(const Card& card, const std::vector<Card>& cardList);

    static std::optional<Card> getActiveCard(IdleType idleType);
    /// 1 with no active card.
    static double getFactor(IdleType idleType);
    /// In place of the active card of its production type.
    static void activate(const Card& card);

    /// Draws a chest of this kind into the collection, and gives its cards. It uses up no chest.
    static std::vector<Card> buyChest(Card::RarityType chest, bool doLevelUp = true);
    /// 0 for the tutorial's chest, which holds its one card.
    static int getNumCardsNeeded4ChestOfRarity(Card::RarityType chest);
    /// The rarities that a chest holds for sure, before its random cards.
    static std::vector<Card::RarityType> getDefaultCardsForChestRarityType(Card::RarityType chest);
    static Card::RarityType getRandomCardRarityType(Card::RarityType chest);
    static IdleType getRandomCardIdleType();
    /// A random card of that rarity, added to the collection.
    static Card BuyChestCard(Card::RarityType cardRarity);
    /// The tutorial's card, added to the collection.
    static Card BuyFirstChestCard();
    static void clearUpgradedCardList() { upgradedCardsList.clear(); }
    static bool checkForSame(const Card& card) { return isSameCardInList(card, upgradedCardsList); }
    /// Only the first card to have risen carries the mark.
    static bool checkForDoublettes(const Card& card) {
        return !upgradedCardsList.empty() && upgradedCardsList.front().isSame(card);
    }
    static void addCopy(const Card& card);
    /// Turns copies into levels.
    static void LevelUp();

    static void SaveCardList();
    static void Reload();
};

} // namespace game
