/*
 * Prefers a renderer on a hidden window of SDL's offscreen video driver, and falls back to a
 * software renderer over a small surface when any step towards that fails.
 */
#include "engine/graphics/render/OffscreenWindow.h"

namespace engine {

OffscreenWindow::OffscreenWindow() {
    // Everything is drawn into targets, so the window's own size does not matter.
    constexpr int side = 16;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    startedVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The override must hold for this start of video alone, not for a later one.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (startedVideo) window.reset(SDL_CreateWindow("", 0, 0, side, side, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (window) ownRenderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (ownRenderer) return;

    surface = ownOrThrow(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32), "draw");
    ownRenderer = ownOrThrow(SDL_CreateSoftwareRenderer(surface.get()), "draw");
}

OffscreenWindow::~OffscreenWindow() {
    // The renderer goes before its window, and both before the video subsystem that they need.
    ownRenderer.reset();
    window.reset();
    if (startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine
