#pragma once

#include "engine/graphics/render/Sdl.h"

namespace engine {

/// An SDL renderer that needs no display: OpenGL where the machine has it, else SDL's far slower software.
class OffscreenWindow {
public:
    OffscreenWindow();
    ~OffscreenWindow();

    SDL_Renderer* renderer() const { return ownRenderer.get(); }

private:
    bool startedVideo = false;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Surface> surface;
    SdlPointer<SDL_Renderer> ownRenderer;
};

} // namespace engine
