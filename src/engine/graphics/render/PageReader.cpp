#include "engine/graphics/render/PageReader.h"

#include "engine/graphics/Stage.h"

#include <SDL_image.h>
#include <SDL_thread.h>

namespace engine {
namespace {

Bitmap halved(const Bitmap& larger) {
    Bitmap smaller(std::max(1, larger.width / 2), std::max(1, larger.height / 2), {});
    for (int y = 0; y < smaller.height; ++y) {
        const int top = std::min(2 * y, larger.height - 1);
        const int bottom = std::min(2 * y + 1, larger.height - 1);
        for (int x = 0; x < smaller.width; ++x) {
            const int left = std::min(2 * x, larger.width - 1);
            const int right = std::min(2 * x + 1, larger.width - 1);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int sum = larger.at(left, top)[channel] + larger.at(right, top)[channel] +
                                larger.at(left, bottom)[channel] + larger.at(right, bottom)[channel];
                smaller.at(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

/// Reads a page on a thread that SDL did not start. SDL keeps what such a thread leaves behind, the text of a
/// failed read among it, until the thread frees it itself.
Page readOnItsOwnThread(const std::string& path) {
    struct FreedAtTheEnd {
        FreedAtTheEnd() = default;
        FreedAtTheEnd(const FreedAtTheEnd&) = delete;
        FreedAtTheEnd& operator=(const FreedAtTheEnd&) = delete;
        ~FreedAtTheEnd() { SDL_TLSCleanup(); }
    } threadData;
    return Page::read(path, true);
}

} // namespace

Page Page::read(const std::string& path, bool withSmallerSizes) {
    Page page{.full = Bitmap::read(path)};
    if (withSmallerSizes) page.smaller = smallerSizesOf(page.full);
    page.opaque = OpaquePixels(page.full);
    return page;
}

std::vector<Bitmap> Page::smallerSizesOf(const Bitmap& full) {
    std::vector<Bitmap> sizes;
    sizes.reserve(smallerSizes);
    for (const Bitmap* larger = &full; sizes.size() < smallerSizes; larger = &sizes.back())
        sizes.push_back(halved(*larger));
    return sizes;
}

PageReader PageReader::forNextFrame(Vec2 pixelSize) {
    DrawList list;
    stage().draw(list, pixelSize);

    PageReader reader;
    for (const auto& batch : list.batches()) {
        const Texture* texture = batch->material().texture;
        if (texture && texture->isFile()) reader.start(texture->key());
    }
    return reader;
}

void PageReader::start(const std::string& path) {
    if (pending.contains(path)) return;

    // The decoder sets itself up on its first use, which must not happen on two threads at once.
    IMG_Init(IMG_INIT_PNG);
    pending.emplace(path, std::async(std::launch::async, &readOnItsOwnThread, path));
}

std::optional<Page> PageReader::take(const std::string& path) {
    const auto found = pending.find(path);
    if (found == pending.end()) return std::nullopt;

    std::future<Page> reading = std::move(found->second);
    pending.erase(found);
    return reading.get();
}

} // namespace engine
