#include "app/Window.h"

#include "app/GameRun.h"
#include "app/WindowWatch.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <chrono>
#include <fmt/format.h>
#include <thread>

namespace app {
namespace {

using engine::EditKey;
using SteadyClock = std::chrono::steady_clock;

constexpr int narrowestWindow = 270;
/// Room for the title bar and a little air.
constexpr float shareOfDisplayHeight = 0.92f;
constexpr int minimisedWakeMilliseconds = 1000;
/// A stall counts as one slow frame, so that nothing in a scene jumps past its goal.
constexpr double longestFrameSeconds = 1.0 / 3;

constexpr std::array<std::pair<SDL_Keycode, EditKey>, 8> editKeys{{
    {SDLK_BACKSPACE, EditKey::Backspace},
    {SDLK_DELETE, EditKey::Delete},
    {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},
    {SDLK_HOME, EditKey::Home},
    {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},
    {SDLK_KP_ENTER, EditKey::Enter},
}};

[[noreturn]] void failToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

void startVideo() {
    const bool driverIsChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverIsChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) failToOpen("there is no display");

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());

    // If the display does not answer, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverIsChosen && (driver == "offscreen" || driver == "dummy")) failToOpen("the display does not answer");
    WindowWatch::begin();
}

/// SDL's renderer draws flat and tests no depth, but SDL asks every OpenGL window for a depth buffer unless told
/// otherwise; software OpenGL keeps one beside the frame at four bytes a pixel, 9 MB at 1080x2160.
void askForColoursAlone() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

SDL_Window* openTallWindow() {
    startVideo();
    askForColoursAlone();
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = static_cast<int>(static_cast<float>(usable.h) * shareOfDisplayHeight);

    // Made for OpenGL from the start: the renderer would otherwise make the window anew, and a close that came to the
    // first one would be lost. It shows once the renderer has it, since the graphics driver cannot start on a window
    // that another program has destroyed meanwhile.
    SDL_Window* window =
        SDL_CreateWindow("Corvado", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) failToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(window, narrowestWindow, narrowestWindow * 4 / 3);
    return window;
}

void handleKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_ESCAPE && key.repeat == 0) engine::input().queueBack();
    for (const auto& [code, editKey] : editKeys) {
        if (key.keysym.sym == code) engine::input().queueKey(editKey);
    }
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> copied(SDL_GetClipboardText(), &SDL_free);
        engine::input().queueText(copied.get());
    }
}

} // namespace

Window::Window()
    : window(openTallWindow(), &SDL_DestroyWindow), watch(std::make_unique<WindowWatch>(*window)),
      renderer(nullptr, &SDL_DestroyRenderer) {}

Window::~Window() {
    renderer.reset();
    window.reset();
    watch->settle();
    SDL_Quit();
}

void Window::tellWhyNotStarted(const std::string& reason) const {
    // Where the desktop cannot show the box, standard error still has the reason.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Corvado cannot start", reason.c_str(), window.get());
}

void Window::play(GameRun& run) {
    // Starting the graphics driver takes longer than decoding the first frame's pictures, so they are read meanwhile.
    engine::PageReader firstPages = engine::PageReader::forNextFrame(pixelSizeOfScreen());
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) failToOpen(SDL_GetError());
    SDL_ShowWindow(window.get());

    engine::Renderer painter(renderer.get(), std::move(firstPages));
    draw(painter);
    engine::mixer().openDevice();

    SteadyClock::time_point lastFrame = SteadyClock::now();
    while (!run.hasQuit()) {
        // While requests are under way, the step waits on the network in place of the window.
        if (run.isMinimised() && !run.isSending()) SDL_WaitEventTimeout(nullptr, minimisedWakeMilliseconds);
        const bool wasMinimised = run.isMinimised();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            handle(event, run);
        // A window that another program destroyed is closed, and the game ends as at a close.
        if (watch->isGone()) run.quit();
        if (run.hasQuit()) break;

        const SteadyClock::time_point now = SteadyClock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        run.step(wasMinimised ? 0 : std::min(elapsed.count(), longestFrameSeconds));
        if (run.isMinimised() || run.hasQuit()) continue;

        draw(painter);
        // A little early, so that on a display of the same rate its own beat sets the pace.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(0.95 / engine::screen().frameRate()));
    }
}

engine::Vec2 Window::pixelSizeOfScreen() const {
    glm::ivec2 pixels{1};
    SDL_GetWindowSizeInPixels(window.get(), &pixels.x, &pixels.y);
    const engine::Viewport viewport = engine::screen().fitInto(pixels.x, pixels.y);
    return {viewport.width, viewport.height};
}

void Window::draw(engine::Renderer& painter) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    painter.draw(engine::screen().fitInto(width, height));
    SDL_RenderPresent(renderer.get());
}

void Window::handle(const SDL_Event& event, GameRun& run) {
    engine::Input& input = engine::input();
    switch (event.type) {
    case SDL_SYSWMEVENT: watch->see(event); break;
    case SDL_QUIT: run.quit(); break;
    case SDL_WINDOWEVENT: handleWindow(event, run); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT: input.queueText(event.text.text); break;
    case SDL_MOUSEMOTION: input.queuePointerMove(toScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        input.queueWheel(toScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.queuePointerDown(toScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.queuePointerUp(toScreen(event.button.x, event.button.y));
        break;
    default: break;
    }
}

void Window::handleWindow(const SDL_Event& event, GameRun& run) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: run.setMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: run.setMinimised(false); break;
    default: break;
    }
}

engine::Vec2 Window::toScreen(int x, int y) const {
    // On a high-DPI display the mouse counts in larger steps than the picture's pixels.
    glm::ivec2 points{1};
    glm::ivec2 pixels{1};
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);
    return engine::screen().fromPixel(engine::Vec2(x, y) * engine::Vec2(pixels) / engine::Vec2(points));
}

} // namespace app
