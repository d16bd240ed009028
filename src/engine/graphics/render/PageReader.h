#pragma once

#include "engine/graphics/render/Texture.h"

#include <future>
#include <optional>
#include <unordered_map>

namespace engine {

/// A picture as the renderer hands it to the graphics card.
struct Page {
    static constexpr std::size_t smallerSizes = smoothing::smallerSizes;

    Bitmap full;
    /// Each half the size of the one before, or none where the renderer does not use them.
    std::vector<Bitmap> smaller;
    OpaquePixels opaque;

    /// Throws when the file is no picture.
    static Page read(const std::string& path, bool withSmallerSizes);
    /// Each pixel the mean of the four that it covers. The sizes round down as OpenGL's levels do, so an odd last row
    /// or column is left out.
    static std::vector<Bitmap> smallerSizesOf(const Bitmap& full);
};

/// Decodes picture files on threads of their own while the program does something else, such as starting the
/// graphics driver. Dropping it waits for the threads.
class PageReader {
public:
    /// Starts on every file that the stage as it stands would draw in a picture of that size.
    static PageReader forNextFrame(Vec2 pixelSize);

    void start(const std::string& path);
    /// The page once its thread is done, if it was started and not yet taken. Throws what reading it threw.
    std::optional<Page> take(const std::string& path);
    bool isEmpty() const { return pending.empty(); }

private:
    std::unordered_map<std::string, std::future<Page>> pending;
};

} // namespace engine
