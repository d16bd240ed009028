#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Lights the tab whose page shows, whichever way the page came to show: a tap, a reload or the screen's own choice.
/// It goes on a row of tabs; the tabs that have a child "Selected" pair, in their order, with `pages`. While no page
/// shows, as while one is being loaded, the lit tab stays lit.
class TabPages : public Component {
public:
    static void describe(Binding<TabPages>& bind);

private:
    void lateUpdate() override;

    std::vector<Ref<Object>> pages;
};

} // namespace engine
