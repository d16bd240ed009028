/*
 * Keeps screen units and window pixels in step: `fitInto` sets the height and stores the viewport,
 * and both conversions then use that pair.
 */
#include "engine/graphics/Screen.h"

namespace engine {

void Screen::setHeight(float height) {
    const float limited = std::clamp(height, leastHeight, mostHeight);
    if (std::exchange(ownHeight, limited) != limited) resized();
}

Viewport Screen::fitInto(int pixelWidth, int pixelHeight) {
    const Vec2 window = glm::max(Vec2{pixelWidth, pixelHeight}, 1.0f);
    setHeight(std::round(width * window.y / window.x));

    const Vec2 scales = window / size();
    // A window of 1080 by 1080 asks for a height of 1080 and gets 1440, so the smaller scale,
    // 0.75, fills 810 by 1080 pixels and leaves a margin of 135 on either side.
    const glm::ivec2 filled = glm::max(glm::round(size() * std::min(scales.x, scales.y)), 1.0f);
    const glm::ivec2 margin = (glm::ivec2(window) - filled) / 2;
    viewport = {margin.x, margin.y, filled.x, filled.y};
    return viewport;
}

Vec2 Screen::fromPixel(Vec2 pixel) const {
    const Vec2 fraction = (pixel - Vec2{viewport.x, viewport.y}) / Vec2{viewport.width, viewport.height};
    return Vec2{fraction.x, 1 - fraction.y} * size();
}

Vec2 Screen::toPixel(Vec2 point) const {
    const Vec2 fraction = Vec2{point.x, ownHeight - point.y} / size();
    return Vec2{viewport.x, viewport.y} + fraction * Vec2{viewport.width, viewport.height};
}

void Screen::setRenderScale(float scale) {
    constexpr float leastScale = 0.25f;
    ownRenderScale = std::max(leastScale, scale);
}

} // namespace engine
