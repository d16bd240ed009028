#pragma once

#include "engine/widgets/Layout.h"

namespace engine {

/// Sizes its object to the `Text` on it. A text without a size in a row, column or grid gets one by itself.
class TextFit : public Layout {
private:
    float contentSize(int axis) const override;
    void arrange(int /*axis*/) override {}
    bool placesChildren() const override { return false; }
};

} // namespace engine
