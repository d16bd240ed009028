#pragma once

#include <SDL.h>
#include <array>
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

/// Whether the renderer draws with OpenGL, whose own calls can then do what SDL's renderer lacks.
inline bool isOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

/// An OpenGL call of the current context, null where the driver lacks it. Converts to the pointer type that it is
/// stored in.
class glFunction {
public:
    explicit glFunction(const char* name) : address(SDL_GL_GetProcAddress(name)) {}

    template <class Pointer>
    operator Pointer() const { // NOLINT(google-explicit-constructor): it stands for the call that it names
        return reinterpret_cast<Pointer>(address);
    }

private:
    void* address;
};

/// The driver's call that waits until everything asked of it is drawn; null where the renderer draws without OpenGL,
/// and so as it is asked.
using Finish = void();
inline Finish* finishCall(SDL_Renderer* renderer) {
    return isOpenGl(renderer) ? static_cast<Finish*>(glFunction("glFinish")) : nullptr;
}

/// Waits until the driver has drawn everything asked of it so far, with what SDL holds back for its batches. The
/// software driver draws on threads of its own, and gives back a texture that is let go only once the draws after it
/// have reached it and are done.
inline void finishDrawing(SDL_Renderer* renderer, Finish* finish) {
    if (!finish) return;
    SDL_RenderFlush(renderer);
    finish();
}

/// Makes the driver give back the textures let go that it drew from last, which it keeps until it draws from another:
/// a clear triangle is drawn from `other`, and everything asked of the driver waited for.
inline void drawNothingFrom(SDL_Renderer* renderer, SDL_Texture* other, Finish* finish) {
    const std::array<SDL_Vertex, 3> clear{};
    SDL_RenderGeometry(renderer, other, clear.data(), static_cast<int>(clear.size()), nullptr, 0);
    finishDrawing(renderer, finish);
}

} // namespace engine
