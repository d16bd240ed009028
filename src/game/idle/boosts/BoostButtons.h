#pragma once

#include "engine/core/Component.h"

namespace game {

/// The video boost's and the fast-forward's buttons on the bottom bar, which count down what is running.
class BoostButtons : public engine::Component {
public:
    static void describe(engine::Binding<BoostButtons>& bind);

private:
    void start() override;
    engine::Routine refreshEachSecond();
    void showFastForward();

    engine::Ref<engine::Object> boostButton;
    engine::Ref<engine::Object> fastForwardButton;
};

} // namespace game
