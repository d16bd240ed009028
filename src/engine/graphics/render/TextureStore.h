#pragma once

#include "engine/graphics/render/PageReader.h"
#include "engine/graphics/render/Sdl.h"

#include <unordered_map>

namespace engine {

/// A renderer's copies of the textures that it has drawn.
class TextureStore {
public:
    /// Takes the pages of the first frame from those that are read ahead.
    TextureStore(SDL_Renderer* renderer, PageReader firstPages);

    /// Null for a picture that cannot be read, which is a fault.
    SDL_Texture* copyOf(Texture& texture, bool grey);
    /// The target that a camera's picture must be drawn into now; null while the last drawing still holds.
    SDL_Texture* staleTargetOf(Texture& texture);
    /// One target for passing use.
    SDL_Texture* scratchTarget(int width, int height);
    /// Call once a frame.
    void dropUnused();
    /// The textures that it keeps a copy of.
    std::size_t size() const { return entries.size(); }

private:
    struct Copy {
        SdlPointer<SDL_Texture> texture;
        int version = -1;
    };

    struct Entry {
        std::weak_ptr<Texture> source;
        Copy colored;
        Copy grey;
        /// Unscaled game time: the seconds of the frames, which follow the wall clock.
        double lastUsed = 0;
    };

    Entry& entryOf(Texture& texture);
    SdlPointer<SDL_Texture> create(int width, int height, SDL_TextureAccess access) const;
    void upload(Texture& texture, bool grey, Copy& copy);
    Page readPage(const std::string& path, bool withSmallerSizes);
    void addSmallerSizes(SDL_Texture* texture, std::span<const Bitmap> sizes) const;

    SDL_Renderer* renderer;
    bool usesOpenGl;
    PageReader firstPages;
    std::unordered_map<std::string, Entry> entries;
    SdlPointer<SDL_Texture> scratch;
    glm::ivec2 scratchSize{0};
};

} // namespace engine
