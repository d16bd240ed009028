#pragma once

#include <SDL.h>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void throwSdlError(std::string_view attempt) {
    throw std::runtime_error(fmt::format("cannot {}: {}", attempt, SDL_GetError()));
}

/// Takes over what SDL made, or throws if it made nothing.
template <class T>
SdlPointer<T> ownOrThrow(T* made, std::string_view attempt) {
    if (!made) throwSdlError(attempt);
    return SdlPointer<T>(made);
}

} // namespace engine
