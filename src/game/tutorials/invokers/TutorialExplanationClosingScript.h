#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// A panel that only explains, and closes by its "ExitButton".
class TutorialExplanationClosingScript : public PanelControllerBase {
public:
    engine::Ref<engine::Button> getExitButton() override;
};

} // namespace game
