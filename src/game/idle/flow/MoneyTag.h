#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

/// The amount over whoever holds money in a business. It is invisible while he holds none.
class MoneyTag : public engine::Component {
public:
    /// While it is set, the tags keep the look they have: the developer's panel has hidden them for a picture.
    static inline bool& hidden = engine::state(false);

    /// Costs nothing for an amount that it shows already.
    void show(double amount);

private:
    void onCreate() override;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> label;
    double shown = 0;
};

} // namespace game
