#pragma once

#include "engine/base/Clock.h"

#include <algorithm>
#include <optional>

namespace game {

/// The ten seconds that a tab of the profile scene gives the boards to answer its reload. A tab's routines stop while
/// the tab is put away, so the moment at which it gives up is kept here: shown again, the tab waits out what is left,
/// or gives up at once when that moment has passed meanwhile.
class ReloadTimeOut {
public:
    void begin() { givesUpAt = engine::clock().time() + limitSeconds; }
    void end() { givesUpAt.reset(); }
    bool isRunning() const { return givesUpAt.has_value(); }
    /// Nothing once the moment has passed.
    double remainingSeconds() const { return std::max(givesUpAt.value_or(0) - engine::clock().time(), 0.0); }

private:
    static constexpr double limitSeconds = 10;

    std::optional<double> givesUpAt;
};

} // namespace game
