#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class Renderer;
}

namespace app {

class GameRun;
class WindowWatch;

/// The game's window: it turns mouse and keys into the engine's input, and draws a frame after each step.
class Window {
public:
    /// Throws, with one line for the player, if there is no display.
    Window();
    ~Window();

    /// Shows what keeps the game from starting in a box over the window, for a player who sees no standard error, and
    /// waits until it is closed.
    void tellWhyNotStarted(const std::string& reason) const;

    /// Plays until the window is closed or the game quits. Throws, with one line for the player, if nothing can draw
    /// into the window.
    void play(GameRun& run);

private:
    void handle(const SDL_Event& event, GameRun& run);
    void handleWindow(const SDL_Event& event, GameRun& run);
    engine::Vec2 pixelSizeOfScreen() const;
    void draw(engine::Renderer& painter);
    engine::Vec2 toScreen(int x, int y) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<WindowWatch> watch;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

} // namespace app
