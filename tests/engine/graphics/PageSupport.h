#pragma once

#include "engine/graphics/render/PageReader.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace engine {

/// A picture of that size from a seed, whose pixels are opaque where `opaqueShare` of 8 says, and of any alpha
/// elsewhere: noise, which hardly compresses.
inline Bitmap pictureOf(glm::ivec2 size, unsigned seed, int opaqueShare) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    std::uniform_int_distribution<int> share(0, 7);
    Bitmap picture(size.x, size.y, {});
    for (Rgba& pixel : picture.pixels) {
        const int alpha = share(random) < opaqueShare ? 255 : channel(random);
        pixel = {static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
                 static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(alpha)};
    }
    return picture;
}

/// Every size of the picture as a page holds it, the full size first, made from the whole picture at once.
inline std::vector<Bitmap> everySizeOf(const Bitmap& picture) {
    std::vector<Bitmap> sizes{picture};
    for (Bitmap& smaller : Page::smallerSizesOf(picture))
        sizes.push_back(std::move(smaller));
    return sizes;
}

/// A page as the graphics card holds it once every band is in: each of its sizes, and what it holds opaque.
struct WholePage {
    std::vector<Bitmap> sizes;
    OpaquePixels opaque;

    bool operator==(const WholePage&) const = default;
};

/// A page put together from its bands in any order, as the graphics card's copy is, which knows which rows it has.
class BandedPage {
public:
    /// False if the band brings a row that an earlier band brought.
    bool add(const Band& band) {
        if (page.sizes.empty()) {
            for (const glm::ivec2 size : Page::sizesOf(band.pageSize))
                page.sizes.emplace_back(size.x, size.y, Rgba{});
            rowsIn.assign(static_cast<std::size_t>(band.pageSize.y), false);
        }
        for (int row = band.top; row < band.top + band.full.height; ++row) {
            if (rowsIn.at(static_cast<std::size_t>(row))) return false;
            rowsIn[static_cast<std::size_t>(row)] = true;
        }
        place(page.sizes[0], band.top, band.full);
        for (std::size_t level = 1; level <= band.smaller.size(); ++level)
            place(page.sizes.at(level), band.top >> level, band.smaller[level - 1]);
        return true;
    }

    bool isEmpty() const { return rowsIn.empty(); }
    bool isWhole() const { return !isEmpty() && std::ranges::all_of(rowsIn, std::identity{}); }
    /// Once whole, with what its reader found opaque.
    WholePage take(OpaquePixels opaque) {
        page.opaque = std::move(opaque);
        return std::move(page);
    }

private:
    static void place(Bitmap& into, int top, const Bitmap& rows) {
        std::ranges::copy(rows.pixels, into.pixels.begin() + static_cast<std::ptrdiff_t>(top) * into.width);
    }

    WholePage page;
    std::vector<bool> rowsIn;
};

/// Does `step` while `more` holds, for ten seconds at most; false if `more` still holds then.
template <class More, class Step>
bool repeatWhile(const More& more, const Step& step) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (more()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        step();
    }
    return true;
}

/// Takes what the reader finishes until it holds nothing; false if that takes more than ten seconds.
inline bool untilEmpty(PageReader& reader, const std::function<void(FinishedBand)>& take = {}) {
    return repeatWhile([&reader] { return !reader.isEmpty(); },
                       [&] {
                           std::vector<FinishedBand> finished = reader.takeFinished();
                           for (FinishedBand& band : finished) {
                               if (take) take(std::move(band));
                           }
                           if (finished.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                       });
}

} // namespace engine
