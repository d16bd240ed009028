#include "engine/graphics/Renderer.h"

#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/GreyShader.h"
#include "engine/graphics/render/OffscreenWindow.h"
#include "engine/graphics/render/TextureStore.h"

#include <unordered_set>

namespace engine {
namespace {

void setDrawColor(SDL_Renderer* sdl, Color color) {
    const auto [red, green, blue, alpha] = toRgba(color);
    SDL_SetRenderDrawColor(sdl, red, green, blue, alpha);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
}

/// Fills the viewport with the colour. Where it is the whole picture, a clear does it, which a software renderer does
/// at next to no cost, where filling the same pixels costs it as much as a picture that covers them.
void fillViewport(SDL_Renderer* sdl, const Viewport& viewport, Color color) {
    setDrawColor(sdl, color);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    const bool isWhole = viewport.x == 0 && viewport.y == 0 && viewport.width == width && viewport.height == height;
    if (isWhole) {
        SDL_RenderClear(sdl);
    } else {
        SDL_RenderFillRect(sdl, nullptr);
    }
}

SDL_BlendMode blendOf(const Batch& batch) {
    return batch.material().blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void drawTriangles(SDL_Renderer* sdl, SDL_Texture* texture, SDL_BlendMode blend, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderDrawBlendMode(sdl, blend);

    constexpr int stride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(sdl, texture, &first.position.x, stride, reinterpret_cast<const SDL_Color*>(&first.color),
                          stride, &first.uv.x, stride, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
}

void drawBatch(SDL_Renderer* sdl, const Batch& batch, SDL_Texture* texture) {
    drawTriangles(sdl, texture, blendOf(batch), batch.vertices(), batch.indices());
}

/// The pages that a list draws pictures from, hidden or not, with those that the cameras' pictures among them draw
/// from, but for `leftOut`.
void addPagesDrawn(const DrawList& drawing, const Texture* leftOut, std::unordered_set<std::string>& pages) {
    for (const auto& batch : drawing.batches()) {
        const Texture* texture = batch->material().texture;
        if (!texture || texture == leftOut) continue;
        if (texture->drawing()) {
            addPagesDrawn(*texture->drawing(), leftOut, pages);
        } else if (texture->isFile()) {
            pages.insert(texture->key());
        }
    }
}

/// The pages that only the still drew from: the frame draws nothing else from them, hidden or not.
std::unordered_set<std::string> pagesOnlyIn(const Texture& still, const DrawList& frame) {
    std::unordered_set<std::string> pages;
    addPagesDrawn(*still.drawing(), nullptr, pages);
    std::unordered_set<std::string> drawnBeside;
    addPagesDrawn(frame, &still, drawnBeside);
    std::erase_if(pages, [&](const std::string& page) { return drawnBeside.contains(page); });
    return pages;
}

/// Sets the window back as what SDL draws to once a picture drawn aside has been read or waited for, or its drawing
/// or reading failed.
class WindowTargetAfter {
public:
    explicit WindowTargetAfter(SDL_Renderer* sdl) : sdl(sdl) {}
    ~WindowTargetAfter() { SDL_SetRenderTarget(sdl, nullptr); }
    WindowTargetAfter(const WindowTargetAfter&) = delete;
    WindowTargetAfter& operator=(const WindowTargetAfter&) = delete;

private:
    SDL_Renderer* sdl;
};

} // namespace

Renderer::Renderer(SDL_Renderer* windowRenderer, PageReader firstPages)
    : sdl(windowRenderer), textures(std::make_unique<TextureStore>(sdl, std::move(firstPages))),
      greyShader(GreyShader::make(sdl)), finish(finishCall(sdl)) {}

Renderer::Renderer()
    : offscreen(std::make_unique<OffscreenWindow>()), sdl(offscreen->renderer()),
      textures(std::make_unique<TextureStore>(sdl, PageReader{})), greyShader(GreyShader::make(sdl)),
      finish(finishCall(sdl)) {}

Renderer::~Renderer() = default;

void Renderer::draw(const Viewport& viewport) {
    const glm::ivec2 mostPixels = glm::round(screen().size() * screen().renderScale());
    SDL_Texture* smaller = viewport.width > mostPixels.x ? drawStageAside(mostPixels.x, mostPixels.y) : nullptr;

    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetViewport(sdl, nullptr);
    setDrawColor(sdl, Color::fromBytes(0, 0, 0));
    SDL_RenderClear(sdl);
    if (!smaller) return drawStage(nullptr, viewport);

    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderCopy(sdl, smaller, nullptr, &area);
}

std::vector<Rgba> Renderer::capture(int width, int height) {
    std::vector<Rgba> picture;
    picture.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    drawAndRead(width, height,
                [&](std::span<const Rgba> rows) { picture.insert(picture.end(), rows.begin(), rows.end()); });
    return picture;
}

/// SDL reads what it is asked for into a copy of its own first: the screen is read a band of rows at a time, so that
/// neither that copy nor the caller's need hold it whole.
void Renderer::drawAndRead(int width, int height, const std::function<void(std::span<const Rgba>)>& takeRows) {
    constexpr int bandRows = 64;
    const WindowTargetAfter windowAfter(sdl);
    drawStageAside(width, height);
    std::vector<Rgba> band(static_cast<std::size_t>(width) * bandRows);
    const int pitch = width * static_cast<int>(sizeof(Rgba));
    for (int top = 0; top < height; top += bandRows) {
        const SDL_Rect area{0, top, width, std::min(bandRows, height - top)};
        if (SDL_RenderReadPixels(sdl, &area, SDL_PIXELFORMAT_RGBA32, band.data(), pitch) != 0)
            throwSdlError("read the screen");
        takeRows(std::span(band).first(static_cast<std::size_t>(width) * static_cast<std::size_t>(area.h)));
    }
}

void Renderer::drawAside(int width, int height) {
    const WindowTargetAfter windowAfter(sdl);
    drawStageAside(width, height);
    // Reading one pixel waits for the frame to be drawn. Without a wait, as a window's present makes it, the driver
    // takes frames faster than it draws them and holds the work of each, tens of megabytes a second.
    Rgba pixel{};
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

void Renderer::saveScreenshot(const std::string& path, int width, int height) {
    PngRows file(width, height);
    drawAndRead(width, height, [&](std::span<const Rgba> rows) { file.add(rows); });
    file.write(path);
}

SDL_Texture* Renderer::drawStageAside(int width, int height) {
    SDL_Texture* target = textures->scratchTarget(width, height);
    drawStage(target, {0, 0, width, height});
    return target;
}

void Renderer::drawStage(SDL_Texture* target, const Viewport& viewport) {
    stage().draw(list, {viewport.width, viewport.height});
    // The list no longer holds what the scenes left behind drew: the pages that only they drew go before any page asked
    // for since the last frame is begun, and so before the next scene's.
    if (const std::optional<double> replaced = pagesAhead().takeScenesReplaced())
        textures->noteScenesReplaced(*replaced);
    if (const std::optional<PagesAhead::Covering> covering = pagesAhead().takeCovered())
        textures->noteCovered(covering->when, covering->pages);
    textures->readAhead(pagesAhead().take(), [](const std::string& page) { return pagesAhead().leastScaleOf(page); });
    // What a loading screen covers is in the list until it is left out: the scene below reads what it will show.
    textures->readAhead(pagesAhead().takeDrawn([this](const std::string& page) { return list.draws(page); }));
    list.leaveOutWhatIsHidden();
    texelsOfPages.clear();
    noteTexelsOfPages(list);
    // A still is drawn first, and what only it drew let go before the frame reads what comes in its place.
    if (Texture* still = list.stillTaken()) {
        refreshPicture(*still);
        textures->letGo(pagesOnlyIn(*still, list));
        drawFromAnother(target, *still);
    }
    drawList(list, target, viewport);
    for (const std::string& page : textures->takeReadWhenDrawn())
        pagesAhead().noteReadWhenDrawn(page);
    // Pages read ahead for a window whose still is yet to be taken wait with the reader: uploaded now, they would be in
    // hand beside those that the still is to let go.
    if (!list.isStillComing()) textures->uploadReadAhead();
    pagesAhead().noteReading(textures->isReadingAhead());
    textures->dropUnused();
}

void Renderer::drawList(const DrawList& drawing, SDL_Texture* target, const Viewport& viewport) {
    refreshCameraPictures(drawing);

    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_SetRenderTarget(sdl, target);
    SDL_RenderSetViewport(sdl, &area);
    fillViewport(sdl, viewport, drawing.background());

    for (const auto& batch : drawing.batches()) {
        if (batch->indices().empty()) continue;

        const Material& material = batch->material();
        const bool greyCopy = material.grey && !greyShader;
        SDL_Texture* texture = material.texture
                                   ? textures->copyOf(*material.texture, greyCopy, texelsOfPages.at(material.texture))
                                   : nullptr;
        const bool isDrawable = !material.texture || (texture && texture != target);
        if (!isDrawable) continue;

        if (material.grey && greyShader) {
            drawGrey(*batch, texture);
        } else {
            drawBatch(sdl, *batch, texture);
        }
    }
    for (const auto& page : drawing.pagesDrawnElsewhere())
        textures->noteDrawnElsewhere(*page);
    // SDL shifts mouse positions by the viewport that it finds set.
    SDL_RenderSetViewport(sdl, nullptr);
}

/// A page that one batch draws small and a later one large, or a camera's picture small and the frame then large, is
/// read once, with every size that the frame takes of it, before the first of them draws from it.
void Renderer::noteTexelsOfPages(const DrawList& drawing) {
    for (const auto& batch : drawing.batches()) {
        const Texture* texture = batch->material().texture;
        if (!texture) continue;

        const auto [noted, isFirst] = texelsOfPages.try_emplace(
            texture, TexelsPerPixel{.least = std::numeric_limits<float>::infinity(), .most = 0});
        TexelsPerPixel& texels = noted->second;
        texels.least = std::min(texels.least, batch->leastTexelsPerPixel());
        texels.most = std::max(texels.most, batch->mostTexelsPerPixel());
        if (isFirst && texture->drawing()) noteTexelsOfPages(*texture->drawing());
    }
}

/// SDL changes its program only for a draw that needs another state than the last one. So the batch's first triangle,
/// clear, first brings it to the state of the batch, which then draws through the grey program in place of SDL's.
void Renderer::drawGrey(const Batch& batch, SDL_Texture* texture) {
    std::array<Vertex, 3> clear{};
    for (std::size_t corner = 0; corner < clear.size(); ++corner) {
        clear.at(corner) = batch.vertices()[static_cast<std::size_t>(batch.indices()[corner])];
        clear.at(corner).color = {0, 0, 0, 0};
    }
    drawTriangles(sdl, texture, blendOf(batch), clear, {});
    SDL_RenderFlush(sdl);

    greyShader->lend();
    drawBatch(sdl, batch, texture);
    SDL_RenderFlush(sdl);
    greyShader->giveBack();
}

/// The driver keeps the last textures that it drew from until it draws from others, though they are let go: a clear
/// triangle drawn from the picture makes it give them up before the frame reads any page.
void Renderer::drawFromAnother(SDL_Texture* target, Texture& picture) {
    SDL_SetRenderTarget(sdl, target);
    engine::drawNothingFrom(sdl, textures->copyOf(picture, false), finish);
}

void Renderer::refreshCameraPictures(const DrawList& drawing) {
    for (const auto& batch : drawing.batches()) {
        Texture* texture = batch->material().texture;
        if (texture && texture->drawing()) refreshPicture(*texture);
    }
}

/// The software driver rasterises on threads of its own. A picture drawn while the driver still has earlier work in
/// hand (the window's clear, or another picture), or one that the frame draws on before it is finished, keeps the pages
/// that it drew from, and itself, with the driver long after the store lets them go, until it has drawn as much again,
/// which may be never. So what comes before each picture is finished first, and the picture before anything follows.
void Renderer::refreshPicture(Texture& picture) {
    SDL_Texture* const target = textures->staleTargetOf(picture);
    if (!target) return;

    finishDrawing();
    const glm::ivec2 size = picture.size();
    drawList(*picture.drawing(), target, {0, 0, size.x, size.y});
    finishDrawing();
}

bool Renderer::holdsPage(const std::string& file) const {
    return textures->holds(file);
}

void Renderer::finishDrawing() {
    engine::finishDrawing(sdl, finish);
}

} // namespace engine
