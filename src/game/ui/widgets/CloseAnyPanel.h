#pragma once

#include "engine/core/Component.h"

namespace game {

/// Shows and hides an object, and leaves the back key out of it.
class CloseAnyPanel : public engine::Component {
public:
    static void describe(engine::Binding<CloseAnyPanel>& bind);

    void openThisPanel() { SomePanel->setActive(true); }
    void closeThisPanel() { SomePanel->setActive(false); }

private:
    engine::Ref<engine::Object> SomePanel;
};

} // namespace game
