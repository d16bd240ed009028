#pragma once

#include "engine/core/Component.h"

namespace game {

/// Covers a game whose save is too old to go on with. Its one button starts over.
class DaCapoAlFineController : public engine::Component {
private:
    void onCreate() override;
    void OnResetButtonClicked();
};

} // namespace game
