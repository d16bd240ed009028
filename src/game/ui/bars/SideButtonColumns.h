#pragma once

#include "engine/core/Component.h"

namespace game {

/// Keeps the side buttons in one column over the lift's shaft, from its foot upward, and takes a second only when the
/// screen is too short.
class SideButtonColumns : public engine::Component {
public:
    /// Of those children that stand in the columns.
    static constexpr std::string_view buttonTag = "SideButton";

private:
    void onChildrenChanged() override { chooseColumns(); }
    void onSizeChanged() override { chooseColumns(); }
    void chooseColumns();
};

} // namespace game
