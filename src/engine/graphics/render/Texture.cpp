#include "engine/graphics/render/Texture.h"

#include "engine/graphics/render/Sdl.h"

#include <SDL_image.h>
#include <fstream>

namespace engine {
namespace {

constexpr int bytesPerPixel = sizeof(Rgba);

/// A PNG file begins with its signature and its header chunk, which holds width and height at fixed places.
Vec2 readPngSize(const std::string& path) {
    std::array<std::uint32_t, 6> words{};
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(words.data()), sizeof words)) {
        throw std::runtime_error(fmt::format("cannot read {}", path));
    }
    return {SDL_SwapBE32(words[4]), SDL_SwapBE32(words[5])};
}

} // namespace

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Bitmap Bitmap::read(const std::string& path) {
    const auto decoded = ownOrThrow(IMG_Load(path.c_str()), "read " + path);
    const auto surface = ownOrThrow(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "read " + path);

    Bitmap bitmap(surface->w, surface->h, {});
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * bytesPerPixel);
    return bitmap;
}

void Bitmap::writePng(const std::string& path) const {
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height, 32,
                                                           width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (IMG_SavePNG(ownOrThrow(view, "write " + path).get(), path.c_str()) != 0) throwSdlError("write " + path);
}

std::shared_ptr<Texture> Texture::make(Kind kind, Vec2 size) {
    static std::uint64_t made = 0;
    auto texture = std::make_shared<Texture>();
    texture->kind = kind;
    texture->ownKey = fmt::format("#{}", ++made);
    texture->ownSize = size;
    return texture;
}

std::shared_ptr<Texture> Texture::ofFile(const std::string& path) {
    auto texture = make(Kind::File, readPngSize(path));
    texture->ownKey = path;
    return texture;
}

std::shared_ptr<Texture> Texture::ofBitmap(Bitmap bitmap) {
    auto texture = make(Kind::Bitmap, {bitmap.width, bitmap.height});
    texture->ownBitmap = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::forGlyphs(int side) {
    auto texture = ofBitmap(Bitmap(side, side, {255, 255, 255, 0}));
    texture->kind = Kind::Glyphs;
    return texture;
}

std::shared_ptr<Texture> Texture::forDrawing(Vec2 size) {
    auto texture = make(Kind::Drawing, size);
    texture->ownDrawing = std::make_unique<DrawList>();
    texture->ownDrawing->reset(size, Color{}.withAlpha(0));
    return texture;
}

Bitmap& Texture::edit() {
    ++changes;
    return ownBitmap;
}

DrawList& Texture::editDrawing() {
    ++changes;
    return *ownDrawing;
}

float Texture::alphaAt(Vec2 pixel) {
    if (kind == Kind::Drawing) return 1;

    if (alphas.empty()) {
        const Bitmap source = isFile() ? Bitmap::read(ownKey) : ownBitmap;
        for (const Rgba& color : source.pixels)
            alphas.push_back(color[3]);
    }
    const glm::ivec2 place = glm::clamp(pixel, Vec2{0}, ownSize - 1.0f);
    return static_cast<float>(alphas.at(static_cast<std::size_t>(place.y * static_cast<int>(ownSize.x) + place.x))) /
           255;
}

} // namespace engine
