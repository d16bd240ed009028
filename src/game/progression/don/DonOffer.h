#pragma once

#include "game/shop/catalogue/Goods.h"
#include "game/ui/rewards/CongratulationsInfo.h"

namespace game {

/// What the Don brings. The preferences carry it from his figure to his panel.
struct DonOffer {
    /// The names are reported.
    enum class Bonus { Cash, PowerUp, PowerUp2, BossMoney, Chest, Safe, Bullet };

    Bonus bonus = Bonus::Cash;
    bool isEpic = false;

    /// Never the same bonus twice running. A club member meets an epic Don every other time.
    static DonOffer draw(int epicChancePerMille);
    static DonOffer current();

    /// Of cash or bullets, as production stands now; else how many things.
    double amount() const;
    std::string picture() const;
    std::string text() const;
    /// It does not save.
    CongratulationsInfo grant(double promised) const;
    void report(bool offerTaken, float reactionTime) const;

private:
    /// Nothing for cash and bullets.
    std::optional<Goods> goods() const;
    std::string popupName() const;
};

} // namespace game
