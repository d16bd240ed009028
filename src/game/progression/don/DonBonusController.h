#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

class DonBonus;

/// Sends the Don round: once the player has been in a business for a while, and then two minutes after each offer.
class DonBonusController : public engine::Component {
public:
    /// Seconds that the player took to tap the last Don.
    static inline float& reactionTimeOnClick = engine::state(0.0f);

    static void describe(engine::Binding<DonBonusController>& bind);
    static void setEpicDonBonusChance(int perMille) { epicDonBonusChanceAsDecimal = perMille; }
    static bool IsButtonReady();

    /// Ends the offer: the wait begins, and the figure leaves if it is still there.
    void resetTimer();

private:
    void start() override;
    void update() override;

    static inline int& epicDonBonusChanceAsDecimal = engine::state(1);

    engine::Ref<engine::Object> _instanceParent;
    /// Game seconds in this scene before his first visit.
    float interpolationPeriod = 90;
    double time = 0;
    engine::Ref<DonBonus> _donBonus;
};

} // namespace game
