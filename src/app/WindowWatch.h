#pragma once

struct SDL_Window;
union SDL_Event;

namespace app {

/// Whether the game's window is still there. Another program can destroy it at any moment, even before the game has
/// drawn into it; the display then refuses whatever the game asks of that window, which must end the game as a close
/// does rather than as a fault. Only the X11 display says so: elsewhere a window is never gone.
class WindowWatch {
public:
    /// Takes the display's refusals in place of the default, which ends the program. For the video driver in use.
    static void begin();

    explicit WindowWatch(SDL_Window& window);

    /// Takes note of an event of the display about the window.
    void see(const SDL_Event& event);
    bool isGone() const;
    /// Lets the display answer all that was asked of it, while the refusals still come here: before the video ends,
    /// when they would end the program.
    void settle() const;

private:
    unsigned long windowId = 0;
    bool destroyed = false;
};

} // namespace app
