#include "engine/graphics/render/TextureStore.h"

#include "engine/core/Faults.h"

#include <SDL_opengl.h>

namespace engine {
namespace {

/// A page outlives its last sprite by this long, so that a panel that is opened again need not read it again.
constexpr int framesKeptUnused = 600;
/// Below a quarter of its size, a sprite would take on colour from its neighbours on the page.
constexpr int smallestLevel = 2;
/// Leans towards the larger level, which keeps outlines crisp.
constexpr float levelBias = -0.6f;

bool isOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

void turnGrey(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.pixels) {
        const auto light = static_cast<std::uint8_t>(luminance(pixel[0], pixel[1], pixel[2]));
        pixel = {light, light, light, pixel[3]};
    }
}

template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// Each pixel the mean of the four that it covers. The sizes round down as OpenGL's levels do, so an odd last row or
/// column is left out.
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

} // namespace

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer(renderer), usesOpenGl(isOpenGl(renderer)) {}

SDL_Texture* TextureStore::copyOf(Texture& texture, bool grey) {
    Entry& entry = entryOf(texture);
    if (texture.drawing()) return entry.colored.texture.get();

    Copy& copy = grey ? entry.grey : entry.colored;
    if (std::exchange(copy.version, texture.version()) != texture.version()) {
        guarded("sprites", [&] { upload(texture, grey, copy); });
    }
    return copy.texture.get();
}

SDL_Texture* TextureStore::staleTargetOf(Texture& texture) {
    Copy& copy = entryOf(texture).colored;
    if (std::exchange(copy.version, texture.version()) == texture.version()) return nullptr;

    const glm::ivec2 size = texture.size();
    if (!copy.texture) copy.texture = create(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
    return copy.texture.get();
}

SDL_Texture* TextureStore::scratchTarget(int width, int height) {
    if (scratchSize != glm::ivec2{width, height}) {
        scratch = create(width, height, SDL_TEXTUREACCESS_TARGET);
        scratchSize = {width, height};
    }
    return scratch.get();
}

void TextureStore::dropUnused() {
    for (auto& [key, entry] : entries)
        entry.framesUnused = entry.source.expired() ? entry.framesUnused + 1 : 0;
    std::erase_if(entries, [](const auto& item) { return item.second.framesUnused > framesKeptUnused; });
}

TextureStore::Entry& TextureStore::entryOf(Texture& texture) {
    Entry& entry = entries[texture.key()];
    entry.source = texture.weak_from_this();
    return entry;
}

SdlPointer<SDL_Texture> TextureStore::create(int width, int height, SDL_TextureAccess access) const {
    auto texture =
        ownOrThrow(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureStore::upload(const Texture& texture, bool grey, Copy& copy) const {
    std::optional<Bitmap> prepared;
    if (texture.isFile()) prepared = Bitmap::read(texture.key());
    if (grey && !prepared) prepared = texture.bitmap();
    if (grey) turnGrey(*prepared);

    const Bitmap& bitmap = prepared ? *prepared : texture.bitmap();
    if (!copy.texture) copy.texture = create(bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(copy.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Rgba)));
    // Glyphs are made at the size at which they are shown.
    if (usesOpenGl && !texture.holdsGlyphs()) addSmallerLevels(copy.texture.get(), bitmap);
}

/// SDL has no mipmaps, and without them a picture at less than half its size turns ragged. They are made here rather
/// than by the driver's own call, which a software renderer carries out by compiling and running a shader, taking
/// longer than the whole first frame.
void TextureStore::addSmallerLevels(SDL_Texture* texture, const Bitmap& bitmap) const {
    const auto setImage =
        glFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    const auto setParameter = glFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    const auto setUnpacking = glFunction<void(GLenum, GLint)>("glPixelStorei");
    SDL_RenderFlush(renderer);
    if (!setImage || !setParameter || !setUnpacking || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;

    // SDL leaves the row length of its last upload behind.
    setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    setUnpacking(GL_UNPACK_ALIGNMENT, 1);
    Bitmap level;
    const Bitmap* larger = &bitmap;
    for (int number = 1; number <= smallestLevel; ++number, larger = &level) {
        level = halved(*larger);
        setImage(GL_TEXTURE_2D, number, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
    }
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestLevel);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, levelBias);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    SDL_GL_UnbindTexture(texture);
}

} // namespace engine
