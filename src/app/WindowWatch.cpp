#include "app/WindowWatch.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <atomic>
#include <fmt/format.h>
#include <string_view>

namespace app {
namespace {

/// The last window that a refusal of the display named; the handler may run on any call into the display.
std::atomic<unsigned long> refusedWindow = 0;
/// The connection to the display that the game's window is on; none elsewhere.
Display* watchedDisplay = nullptr;

int noteRefusal(Display* display, XErrorEvent* error) {
    std::array<char, 128> text{};
    XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
    engine::log::warning(fmt::format("The display refused a request on {:#x}: {}", error->resourceid, text.data()));
    refusedWindow = error->resourceid;
    return 0;
}

bool isX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "x11";
}

} // namespace

void WindowWatch::begin() {
    if (!isX11()) return;
    XSetErrorHandler(&noteRefusal);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WindowWatch::WindowWatch(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        watchedDisplay = info.info.x11.display;
        windowId = info.info.x11.window;
    }
}

void WindowWatch::see(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || windowId == 0 || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& display = event.syswm.msg->msg.x11.event;
    if (display.type == DestroyNotify && display.xdestroywindow.window == windowId) destroyed = true;
}

bool WindowWatch::isGone() const {
    return windowId != 0 && (destroyed || refusedWindow == windowId);
}

void WindowWatch::settle() const {
    if (watchedDisplay) XSync(watchedDisplay, False);
}

} // namespace app
