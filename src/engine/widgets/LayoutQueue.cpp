#include "engine/widgets/LayoutQueue.h"

#include "engine/core/Faults.h"
#include "engine/graphics/Stage.h"
#include "engine/widgets/TextFit.h"

#include <algorithm>

namespace engine {
namespace {

/// Size hooks may change what was just laid out. If they keep at it, the rest waits for the next frame.
constexpr int mostRounds = 8;

int depthOf(const Ref<Layout>& layout) {
    int depth = 0;
    for (Ref<Object> above = layout->object().parent(); above; above = above->parent())
        ++depth;
    return depth;
}

} // namespace

void layOutNow() {
    service<LayoutQueue>().layOut();
}

LayoutQueue::LayoutQueue() {
    stage().onPreferredSizeChanged = [](Graphic& graphic) {
        if (const Ref<TextFit> fit = graphic.find<TextFit>()) fit->markChanged();
    };
}

void LayoutQueue::layOut() {
    if (std::exchange(busy, true)) return;

    for (int round = 0; round < mostRounds && !waiting.empty(); ++round) {
        std::vector<Ref<Layout>> batch = std::exchange(waiting, {});
        std::erase_if(batch, [](const Ref<Layout>& layout) { return !layout || !layout->changed; });
        // Outer layouts first: they settle the sizes of the inner ones, and lay those out on the way.
        std::ranges::stable_sort(batch, {}, depthOf);
        for (const Ref<Layout>& layout : batch) {
            guarded(*layout, [&layout] { layout->refreshAsOutermost(); });
            // Also after a fault, or it would never be queued again.
            layout->changed = false;
        }
    }
    busy = false;
}

} // namespace engine
