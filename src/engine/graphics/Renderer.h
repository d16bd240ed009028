#pragma once

#include "engine/graphics/Screen.h"
#include "engine/graphics/render/DrawList.h"
#include "engine/graphics/render/PageReader.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class GreyShader;
class OffscreenWindow;
class TextureStore;

/// Turns the stage into pixels. Only this reads and uploads pictures, so a game without one runs without them.
class Renderer {
public:
    /// Draws with the renderer of the caller's window, which must outlive it. The "opengl" driver shrinks pictures
    /// most smoothly. The first frame takes what it can from the pages that are read ahead.
    explicit Renderer(SDL_Renderer* windowRenderer, PageReader firstPages = {});
    /// Needs no display, and serves for screenshots only. Throws if nothing can draw.
    Renderer();
    ~Renderer();

    /// Draws the screen into that part of the window and black around it. The caller presents it.
    void draw(const Viewport& viewport);
    /// Draws the screen at that size into a target of its own and waits until it is drawn, as a window's frame is drawn
    /// and presented.
    void drawAside(int width, int height);
    /// The screen at that size, row by row from the top.
    std::vector<Rgba> capture(int width, int height);
    /// Throws if the PNG file cannot be written.
    void saveScreenshot(const std::string& path, int width, int height);

    /// Waits until the driver has drawn everything asked of it so far.
    void finishDrawing();

    int lastDrawCalls() const { return static_cast<int>(list.batches().size()); }
    /// Whether it keeps a copy of the page of that file.
    bool holdsPage(const std::string& file) const;

private:
    void drawStage(SDL_Texture* target, const Viewport& viewport);
    void drawList(const DrawList& drawing, SDL_Texture* target, const Viewport& viewport);
    void noteTexelsOfPages(const DrawList& drawing);
    void drawGrey(const Batch& batch, SDL_Texture* texture);
    void refreshCameraPictures(const DrawList& drawing);
    void refreshPicture(Texture& picture);
    void drawFromAnother(SDL_Texture* target, Texture& picture);
    SDL_Texture* drawStageAside(int width, int height);
    void drawAndRead(int width, int height, const std::function<void(std::span<const Rgba>)>& takeRows);

    std::unique_ptr<OffscreenWindow> offscreen;
    SDL_Renderer* sdl;
    std::unique_ptr<TextureStore> textures;
    /// Null where pictures shown in grey need grey copies.
    std::unique_ptr<GreyShader> greyShader;
    /// Null where the driver draws without OpenGL, and so as it is asked.
    void (*finish)();
    DrawList list;
    /// The fewest and the most pixels of each texture that a pixel spans over all of the frame's draws of it, those of
    /// its cameras' pictures too.
    std::unordered_map<const Texture*, TexelsPerPixel> texelsOfPages;
};

} // namespace engine
