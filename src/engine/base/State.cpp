#include "engine/base/State.h"

#include <vector>

namespace engine {
namespace {

std::vector<detail::StateSlot*>& slots() {
    static auto* const all = new std::vector<detail::StateSlot*>;
    return *all;
}

} // namespace

detail::StateSlot::StateSlot() {
    slots().push_back(this);
}

void resetAllState() {
    // By index: a constructor run by a reset may declare further state.
    for (std::size_t index = 0; index < slots().size(); ++index) { // NOLINT(modernize-loop-convert)
        slots()[index]->reset();
    }
}

} // namespace engine
