#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// Shows one of several menus within a scene. The back key leads from the next three to the first.
class UIManager : public engine::Component {
public:
    static inline int& currentMenu = engine::state(0);
    static inline bool& canUseBackButton = engine::state(false);

    static void describe(engine::Binding<UIManager>& bind);

    void ChangeUI(int index);

private:
    void start() override { canUseBackButton = true; }
    void update() override;

    std::vector<engine::Ref<engine::Object>> uiObjects;
};

} // namespace game
