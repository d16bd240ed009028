#pragma once

#include "engine/core/Service.h"
#include "engine/widgets/Layout.h"

namespace engine {

/// The layouts that have changed since they were last worked out.
class LayoutQueue : public Service {
public:
    LayoutQueue();

    void add(Layout& layout) { waiting.emplace_back(layout); }
    void layOut() override;

    /// How often a layout has arranged its children, for tests and benchmarks.
    std::uint64_t workDone() const { return arrangements; }
    void countWork() { ++arrangements; }

private:
    std::vector<Ref<Layout>> waiting;
    std::uint64_t arrangements = 0;
    bool busy = false;
};

} // namespace engine
