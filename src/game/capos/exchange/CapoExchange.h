#pragma once

#include "game/capos/collection/Capo.h"

namespace game {

/// A trade in the making: spare cards, counted in points, for one random capo. Nothing is spent until `confirm`.
class CapoExchange {
public:
    struct Target {
        Capo::CapoRarityType rarity;
        /// None for any class.
        Capo::CapoClass capoClass;
        int points;
    };

    static const std::vector<Target>& targets();
    /// What one spare card of that rarity is worth.
    static int getAmountToAdd(Capo::CapoRarityType rarity);

    /// Starts again with no cards.
    void choose(const Target& newTarget);
    const std::optional<Target>& target() const { return wanted; }
    /// An entry for each card.
    const CapoList& offeredCards() const { return offered; }
    int timesOffered(const CapoPtr& capo) const;
    int currentAmount() const;
    int amountNeeded() const { return wanted ? wanted->points : 0; }
    bool isReady() const { return wanted && currentAmount() >= amountNeeded(); }

    /// Does nothing once the price is reached, though the last card may overshoot it.
    void add(const CapoPtr& capo);
    void remove(const CapoPtr& capo);
    /// Takes the cards and grants the capo in one save, and starts again. Empty, with no change, unless it is ready.
    CapoPtr confirm();

private:
    std::optional<Target> wanted;
    CapoList offered;
};

} // namespace game
