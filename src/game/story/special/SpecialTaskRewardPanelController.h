#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The choice of one reward for a special quest. Leaving without a choice pays nothing.
class SpecialTaskRewardPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<SpecialTaskRewardPanelController>& bind);

private:
    struct Choice;

    void start() override;
    void choose(const Choice& choice);

    /// Holds a row for each choice.
    engine::Ref<engine::Object> rows;
    std::vector<engine::Ref<engine::Button>> buttons;
};

} // namespace game
