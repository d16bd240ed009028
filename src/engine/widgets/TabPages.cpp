/*
 * Looks up the first active page in each frame and switches the "Selected" child of the tabs to
 * match, so nobody has to report a page change.
 */
#include "engine/widgets/TabPages.h"

#include "engine/scenefile/Binding.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(TabPages);

void TabPages::describe(Binding<TabPages>& bind) {
    ENGINE_BIND(pages);
}

void TabPages::lateUpdate() {
    const auto shown = std::ranges::find_if(pages, [](const Ref<Object>& page) { return page->isActiveSelf(); });
    if (shown == pages.end()) return;

    const auto shownIndex = std::distance(pages.begin(), shown);
    std::ptrdiff_t index = 0;
    for (const Ref<Object>& tab : object().children()) {
        const Ref<Object> light = tab->find("Selected");
        // Passed over without counting, so a divider between tabs does not shift the pairs.
        if (!light) continue;
        light->setActive(index == shownIndex);
        ++index;
    }
}

} // namespace engine
