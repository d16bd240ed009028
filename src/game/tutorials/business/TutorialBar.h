#pragma once

#include "game/tutorials/business/BusinessTutorial.h"

namespace game {

/// New York's bar, the second business. Its pages come as a panel of their own, and it reports each step. Once it is
/// through, its last steps would point the way to starting the first business over; the prestige lessons take over
/// from there.
class TutorialBar : public BusinessTutorial {
public:
    TutorialBar();
    static void describe(engine::Binding<TutorialBar>& bind);

    void initializeNewFloors();

private:
    bool prepare() override;
    void onStep(int step) override;
    void watch(int step) override;
    void loadPanel();
};

} // namespace game
