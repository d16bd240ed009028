#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// The one arrow over the video boost's button in a business's bottom bar.
class BouncingArrow4Boost : public engine::Component {
public:
    /// Made on first use, and hidden until `SetActive`.
    static engine::Ref<BouncingArrow4Boost> Instance();

    void SetActive(bool active) { object().setActive(active); }
    /// Hides it, and puts it over the button.
    void reset();

private:
    static inline auto& instance = engine::state<engine::Ref<BouncingArrow4Boost>>();
};

} // namespace game
