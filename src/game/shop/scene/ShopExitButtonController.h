#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// A panel that is made from the template `ShopWindow`.
class ShopExitButtonController : public PanelControllerBase {
public:
    engine::Ref<engine::Button> getExitButton() override;
};

} // namespace game
