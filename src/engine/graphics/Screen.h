#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <algorithm>

namespace engine {

/// A part of a window or picture, in pixels from the top left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The portrait screen that the game is laid out on, in screen units: y up, with the origin at the bottom left.
class Screen : public Service {
public:
    static constexpr float width = 1080;
    static constexpr float leastHeight = 1440;
    static constexpr float mostHeight = 2340;

    float height() const { return ownHeight; }
    /// Kept within the limits above.
    void setHeight(float height);
    Vec2 size() const { return {width, ownHeight}; }
    Rect rect() const { return {Vec2{0}, size()}; }
    /// Width over height.
    float aspect() const { return width / ownHeight; }

    /// Takes the shape of a window of that many pixels as nearly as it can, and tells which part of it to draw into.
    Viewport fitInto(int pixelWidth, int pixelHeight);
    /// The screen point under a pixel of the window last given to `fitInto`, and back.
    Vec2 fromPixel(Vec2 pixel) const;
    Vec2 toPixel(Vec2 point) const;

    /// The most pixels that a screen unit is drawn with. A larger window shows that picture stretched.
    float renderScale() const { return ownRenderScale; }
    void setRenderScale(float scale);
    /// The pixels that a screen unit is drawn with: as many as the window gives it, up to `renderScale`.
    float pixelsPerUnit() const { return std::min(static_cast<float>(viewport.width) / width, ownRenderScale); }

    /// The most frames a second that the window shows.
    int frameRate() const { return ownFrameRate; }
    void setFrameRate(int framesPerSecond) { ownFrameRate = std::max(framesPerSecond, 1); }

    Event<> resized;

private:
    float ownHeight = 2160;
    float ownRenderScale = 4;
    int ownFrameRate = 60;
    Viewport viewport{0, 0, 1080, 2160};
};

inline Screen& screen() {
    return service<Screen>();
}

} // namespace engine
