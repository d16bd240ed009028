#pragma once

#include "game/capos/collection/Capo.h"

namespace game {

/// The spare cards that the player has put aside for one capo's next star. Nothing is spent until `complete`.
class StarUpgrade {
public:
    explicit StarUpgrade(CapoPtr upgraded);

    const Capo& capo() const { return *upgraded; }
    const std::vector<UpgradeCapo>& premises() const { return asked; }
    int pickedFor(std::size_t premise) const { return static_cast<int>(picks.at(premise).size()); }
    bool isFilled(std::size_t premise) const { return pickedFor(premise) == asked.at(premise).amount; }
    /// Over all premises.
    int getCapoAmountInSelectedList(const CapoPtr& card) const;
    /// The owned capos that fit the premise and have a card left.
    CapoList candidatesFor(std::size_t premise) const;
    /// Does nothing if the premise is filled or the card is no candidate.
    void pick(std::size_t premise, const CapoPtr& card);

    bool upgradeButtonInteractable() const;
    /// Spends the cards, raises the star and saves. False, with no change, unless it is ready.
    bool complete();

private:
    CapoPtr upgraded;
    std::vector<UpgradeCapo> asked;
    std::vector<CapoList> picks;
};

} // namespace game
