#include "engine/graphics/render/TextureStore.h"

#include "engine/base/Clock.h"
#include "engine/core/Faults.h"

#include <SDL_opengl.h>
#include <malloc.h>
#include <ranges>

namespace engine {
namespace {

void turnGrey(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.pixels) {
        const auto light = static_cast<std::uint8_t>(luminance(pixel[0], pixel[1], pixel[2]));
        pixel = {light, light, light, pixel[3]};
    }
}

void turnGrey(Band& band) {
    turnGrey(band.full);
    for (Bitmap& size : band.smaller)
        turnGrey(size);
}

/// The driver's calls that make a texture's room for one of its sizes, and fill a part of that room; null where the
/// driver has none.
using SetImage = void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
using SetPart = void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);

SetImage* setImageCall() {
    return glFunction("glTexImage2D");
}

SetPart* setPartCall() {
    return glFunction("glTexSubImage2D");
}

/// Whether what `make` asks of the driver is done. Only its own fault counts: what earlier calls left is read away
/// first.
template <class Make>
bool isDoneWithoutFault(const Make& make) {
    using GetError = GLenum();
    GetError* const getError = glFunction("glGetError");
    if (!getError) return false;
    while (getError() != GL_NO_ERROR) {
    }
    make();
    return getError() == GL_NO_ERROR;
}

/// Uploads take rows that follow each other without a gap: SDL leaves the row length of its last upload behind.
void unpackRowsTightly() {
    using SetUnpacking = void(GLenum, GLint);
    SetUnpacking* const setUnpacking = glFunction("glPixelStorei");
    setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    setUnpacking(GL_UNPACK_ALIGNMENT, 1);
}

/// SDL has no mipmaps, and without them a picture at less than half its size turns ragged. The game makes them itself
/// rather than by the driver's own call, which a software renderer carries out by compiling and running a shader,
/// taking longer than the whole first frame. Called with the texture bound.
void useSmallerSizes(std::size_t smallerSizesHeld) {
    using SetParameter = void(GLenum, GLenum, GLfloat);
    SetParameter* const setParameter = glFunction("glTexParameterf");
    if (!setParameter) return;
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(smallerSizesHeld));
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, smoothing::levelBias);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

} // namespace

void TextureStore::giveBackFreedMemory() {
    malloc_trim(0);
}

TextureStore::TextureStore(SDL_Renderer* renderer, PageReader reader, GiveBack giveBack)
    : renderer(renderer), finish(finishCall(renderer)), usesOpenGl(isOpenGl(renderer)),
      makesRoomForEverySize(usesOpenGl && SDL_GL_ExtensionSupported("GL_ARB_texture_storage")),
      showsAlphaWhite(usesOpenGl && SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle")), reader(std::move(reader)),
      giveBack(std::move(giveBack)) {}

TextureStore::~TextureStore() {
    for (const auto& [key, entry] : entries) {
        if (entry.readAhead) Texture::shareOpaquePixels(key, {});
    }
}

SDL_Texture* TextureStore::copyOf(Texture& texture, bool grey, TexelsPerPixel texelsPerPixel) {
    Entry& entry = entryOf(texture);
    // A frame draws from it beside the cover, though perhaps for a sprite that keeps it no longer: it stays.
    covered.erase(texture.key());
    if (texture.drawing()) return entry.colored.texture.get();
    if (entry.readAhead) {
        Texture::shareOpaquePixels(texture.key(), {});
        texture.setOpaquePixels(std::move(*entry.readAhead));
        entry.readAhead.reset();
        entry.colored.version = texture.version();
    }

    Copy& copy = grey ? entry.grey : entry.colored;
    SizesDrawn drawn{.largest = largestSizeFor(texelsPerPixel.least),
                     .smallest = smallerSizesFor(1 / texelsPerPixel.most)};
    if (texture.isFile()) entry.smallestDrawn = std::max(entry.smallestDrawn.value_or(0), drawn.smallest);
    // Made for larger or smaller draws than this one, it would be drawn from a size that it does not hold. Drawn at
    // another size than it was read for, it may well be again: it is read with every smaller size, and so read again
    // once more at the most, for a larger draw.
    const bool lacksASizeDrawn = copy.largestSizeHeld > drawn.largest || copy.smallerSizesHeld < drawn.smallest;
    if (copy.texture && texture.isFile() && lacksASizeDrawn) {
        copy = {};
        letTheDriverGo();
        drawn.smallest = smallerSizesFor(0);
    }
    if (std::exchange(copy.version, texture.version()) != texture.version()) {
        guarded("sprites", [&] { upload(texture, grey, copy, drawn); });
    }
    return copy.texture.get();
}

/// The driver keeps a copy let go as long as SDL's draws held back, or its own last draw, take it: so that it does not
/// hold the copy beside the page read in its place, it is given a draw from another texture first.
void TextureStore::letTheDriverGo() {
    if (!finish) return;
    if (!elsewhere)
        elsewhere.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    if (elsewhere) drawNothingFrom(renderer, elsewhere.get(), finish);
}

SDL_Texture* TextureStore::staleTargetOf(Texture& texture) {
    Entry& entry = entryOf(texture);
    entry.isPicture = true;
    Copy& copy = entry.colored;
    if (std::exchange(copy.version, texture.version()) == texture.version()) return nullptr;

    const glm::ivec2 size = texture.size();
    if (!copy.texture) {
        copy.texture = create(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
        copy.bytes = Page::bytesOf(size, 0);
    }
    return copy.texture.get();
}

SDL_Texture* TextureStore::scratchTarget(int width, int height) {
    if (scratchSize != glm::ivec2{width, height}) {
        scratch = create(width, height, SDL_TEXTUREACCESS_TARGET);
        scratchSize = {width, height};
    }
    return scratch.get();
}

void TextureStore::readAhead(std::span<const std::string> files, const LeastScale& leastScaleOf) {
    for (const std::string& file : files) {
        // A page in hand that is asked for again after a cover came over it is about to show again.
        if (entries.contains(file)) {
            covered.erase(file);
            continue;
        }
        reader.start(file, smallerSizesAhead(file, leastScaleOf ? leastScaleOf(file) : 0));
        asked[file] = clock().unscaledTime();
    }
}

void TextureStore::uploadReadAhead() {
    if (!std::exchange(isPastTheStart, true)) reader.narrowRoomTo(PageReader::usualBytesInHand);

    for (FinishedBand& finished : reader.takeFinished()) {
        const std::string& path = finished.path;
        // A page that cannot be read is met as a fault where it is drawn.
        if (!finished.band) {
            dropReading(path);
            continue;
        }
        const auto ask = asked.find(path);
        const double lastAsked = ask != asked.end() ? ask->second : clock().unscaledTime();
        if (entries.contains(path) || goesAsLeftBehind(path, lastAsked)) {
            dropReading(path);
            continue;
        }

        const bool isLast = finished.band->isLast();
        Copy& copy = arriving[path];
        bool isUploaded = false;
        guarded("sprites", [&] {
            uploadBand(std::move(*finished.band), false, copy);
            isUploaded = true;
        });
        if (!isUploaded) dropReading(path);
        if (!isUploaded || !isLast) continue;
        hasFreedMemory = true;

        asked.erase(path);
        if (const auto covering = covered.find(path); covering != covered.end()) {
            // Asked for since the cover came, it is wanted again.
            if (lastAsked < covering->second.since) {
                covering->second.arrivedNow = true;
            } else {
                covered.erase(covering);
            }
        }

        // Nothing draws it yet: it is let go as any unused copy is, unless something does within that time.
        Entry& entry = entries[path];
        entry.lastUsed = lastAsked;
        entry.colored = std::move(copy);
        arriving.erase(path);
        Texture::shareOpaquePixels(path, finished.opaque);
        entry.readAhead = std::move(finished.opaque);
    }
}

/// Whatever the rest of it throws is met where the page is drawn, if it is.
void TextureStore::dropReading(const std::string& path) {
    hasFreedMemory = true;
    arriving.erase(path);
    asked.erase(path);
    try {
        reader.take(path);
    } catch (const std::exception&) {
        return;
    }
}

void TextureStore::noteDrawnElsewhere(const Texture& texture) {
    const auto entry = entries.find(texture.key());
    if (entry != entries.end()) entry->second.lastUsed = clock().unscaledTime();
}

void TextureStore::noteScenesReplaced(double when) {
    scenesReplaced = when;
    dropIf([this](const std::string& key, const Entry& entry) { return goesAsLeftBehind(key, entry.lastUsed); });
}

/// A covered page may still show beside the cover, in a window wider than it: it goes at the end of a frame that does
/// not draw it, rather than before the frame reads it again.
void TextureStore::noteCovered(double when, const std::vector<std::string>& pages) {
    for (const std::string& page : pages)
        covered[page] = {.since = when};
}

void TextureStore::letGo(const std::unordered_set<std::string>& pages) {
    dropIf([&pages](const std::string& key, const Entry&) { return pages.contains(key); });
}

void TextureStore::dropUnused() {
    const double now = clock().unscaledTime();
    dropIf([this, now](const std::string& key, const Entry& entry) {
        const bool isPictureGone = entry.isPicture && !Texture::isHeld(key);
        return isPictureGone || isSpent(key, entry, now) || isHiddenSinceCovered(key, entry);
    });
    noteCoveredPagesFramed(now);
    // A page's bands are made on the reader's threads or on this one, in malloc's arenas of each, and the graphics
    // driver keeps a page's smaller sizes in blocks below the size that the game maps alone, between blocks that stay:
    // glibc keeps such space for the process unless asked. Once a frame at most, as a switch finishes several pages in
    // one.
    if (std::exchange(hasFreedMemory, false)) giveBack();
}

std::size_t TextureStore::bytes() const {
    std::size_t total = 0;
    for (const Entry& entry : entries | std::views::values)
        total += entry.colored.bytes + entry.grey.bytes;
    return total;
}

std::size_t TextureStore::bytesReadingAhead() const {
    std::size_t total = reader.bytesInHand();
    for (const Copy& copy : arriving | std::views::values)
        total += copy.bytes;
    return total;
}

/// A draw that takes a smaller size of a page wherever it draws it shows nothing of the full one, and is drawn the same
/// from a copy that holds none of it. Such a copy holds half the page and the quarter: a copy of the quarter alone drew
/// some pictures softer than the whole page draws them. A renderer that takes no smaller size at all holds the full
/// one.
std::size_t TextureStore::largestSizeFor(float leastTexelsPerPixel) const {
    return usesOpenGl ? std::min(smoothing::largestSizeTaken(leastTexelsPerPixel), std::size_t{1}) : 0;
}

/// The smaller sizes that a page drawn at that scale at least may be taken from: every size where the scale is not
/// known, and none where the renderer takes no smaller size at all.
std::size_t TextureStore::smallerSizesFor(float leastScale) const {
    if (!usesOpenGl) return 0;
    if (!(leastScale > 0)) return Page::smallerSizes;
    return smoothing::smallerSizesTaken(1 / leastScale);
}

/// A page whose least scale is not known is likely drawn as it was before.
std::size_t TextureStore::smallerSizesAhead(const std::string& file, float leastScale) const {
    if (leastScale > 0) return smallerSizesFor(leastScale);
    return smallestSizeDrawnBefore(file).value_or(smallerSizesFor(0));
}

std::optional<std::size_t> TextureStore::smallestSizeDrawnBefore(const std::string& file) const {
    const auto drawn = smallestSizesDrawn.find(file);
    if (drawn == smallestSizesDrawn.end()) return std::nullopt;
    return drawn->second;
}

bool TextureStore::isSpent(const std::string& key, const Entry& entry, double now) {
    return now - entry.lastUsed > secondsKeptUnused || goesAsLeftBehind(key, entry.lastUsed);
}

/// A scene left behind holds the sprites of the pages that only it drew until it is gone, and those that the next
/// scene shows are held by it, through textures of its own of the same files, or asked for it once it has taken the
/// place of the last: so a switch lets go of the pages of the scene left at once, and of those read ahead for it that
/// it never drew, and a panel closed and opened again within a scene still finds its page. A page that only places
/// lent to other pages' sprites hold goes too, as those sprites are then drawn from their own pages.
bool TextureStore::isLeftBehind(const std::string& key, double lastUsed) const {
    return scenesReplaced && lastUsed < *scenesReplaced && !Texture::isHeld(key);
}

/// The lent places that still hold a page let go so are drawn from their sprites' own pages from then on
/// (`Texture::noteLetGoAtASwitch`).
bool TextureStore::goesAsLeftBehind(const std::string& key, double lastUsed) {
    if (!isLeftBehind(key, lastUsed)) return false;
    Texture::noteLetGoAtASwitch(key);
    return true;
}

bool TextureStore::isHiddenSinceCovered(const std::string& key, const Entry& entry) const {
    const auto covering = covered.find(key);
    return covering != covered.end() && !covering->second.arrivedNow && entry.lastUsed < covering->second.since;
}

/// A covered page that a frame has had in hand, or that is neither in hand nor on its way, is covered no longer: from
/// then on it goes as any other. One that has just arrived waits for the next frame.
void TextureStore::noteCoveredPagesFramed(double now) {
    for (auto item = covered.begin(); item != covered.end();) {
        Covering& covering = item->second;
        const bool hasArrived = std::exchange(covering.arrivedNow, false);
        if (hasArrived) covering.since = now;
        item = hasArrived || asked.contains(item->first) ? std::next(item) : covered.erase(item);
    }
}

template <class Spent>
void TextureStore::dropIf(const Spent& spent) {
    const auto dropped = std::erase_if(entries, [&](const auto& item) {
        const auto& [key, entry] = item;
        if (!spent(key, entry)) return false;
        if (entry.readAhead) Texture::shareOpaquePixels(key, {});
        if (entry.smallestDrawn) {
            std::size_t& drawnBefore = smallestSizesDrawn[key];
            drawnBefore = std::max(drawnBefore, *entry.smallestDrawn);
        }
        return true;
    });
    if (dropped > 0) hasFreedMemory = true;
}

/// A texture that sprites are drawn from is renewed by the frames that draw one of its own, not by those that draw
/// only a sprite that takes its place there while it is in hand for them.
TextureStore::Entry& TextureStore::entryOf(Texture& texture) {
    Entry& entry = entries[texture.key()];
    entry.lastUsed = std::max(entry.lastUsed, texture.lastDrawn().value_or(clock().unscaledTime()));
    return entry;
}

SdlPointer<SDL_Texture> TextureStore::create(int width, int height, SDL_TextureAccess access) const {
    auto texture =
        ownOrThrow(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureStore::upload(Texture& texture, bool grey, Copy& copy, SizesDrawn drawn) {
    // Glyphs are made at the size at which they are shown, and are white, which grey leaves as it is. They are too
    // small to hide much, and change as new ones are added.
    if (texture.holdsGlyphs()) return fillGlyphs(copy, texture);

    // A page is drawn whole or not at all: it is uploaded aside, and takes the copy's place once its last band is in.
    if (texture.isFile()) {
        // Its bands have gone by the frame's end, whether it comes whole or fails part way.
        hasFreedMemory = true;
        Copy read;
        texture.setOpaquePixels(readPage(texture.key(), grey, read, drawn));
        copy.texture = std::move(read.texture);
        copy.bytes = read.bytes;
        copy.largestSizeHeld = read.largestSizeHeld;
        copy.smallerSizesHeld = read.smallerSizesHeld;
        return;
    }

    texture.setOpaquePixels(OpaquePixels(texture.bitmap()));
    Bitmap greyed;
    if (grey) {
        greyed = texture.bitmap();
        turnGrey(greyed);
    }
    const Bitmap& full = grey ? greyed : texture.bitmap();
    if (!copy.texture) makeRoom(copy, {full.width, full.height}, 0, smallerSizesFor(0));
    fill(copy, 0, full, usesOpenGl ? Page::smallerSizesOf(full) : std::vector<Bitmap>{});
}

/// A page drawn before it was read ahead, or before its last band was in, is read band by band on this thread, each
/// uploaded as it comes: what a thread has done of it is taken over, and the rest of the file decoded here. A grey copy
/// is read apart, as the colours' bands are not its own. Either is made from the largest size that the draw takes, but
/// for what a thread has uploaded already, which keeps the room made for it.
OpaquePixels TextureStore::readPage(const std::string& path, bool grey, Copy& copy, SizesDrawn drawn) {
    // Read from its file, it keeps the smaller sizes that its draws took before too, so that no page is read again more
    // than once for a smaller size that it was drawn at before.
    const std::size_t smallerSizesRead = std::max(drawn.smallest, smallestSizeDrawnBefore(path).value_or(0));
    if (grey) {
        PageBands bands(path, smallerSizesRead);
        return uploadRest(bands, true, copy, drawn.largest);
    }

    asked.erase(path);
    // What is uploaded of it goes with it where the rest of its file cannot be read.
    auto uploaded = arriving.extract(path);
    std::optional<TakenPage> taken = reader.take(path);
    // Begun with fewer smaller sizes than this draw takes, it is read again with every smaller size.
    const bool isBegunSmaller = taken && taken->rest.smallerSizesHeld() < drawn.smallest;
    if (isBegunSmaller) {
        taken.reset();
        uploaded = {};
    }
    if (!taken) {
        readWhenDrawn.push_back(path);
        PageBands bands(path, isBegunSmaller ? smallerSizesFor(0) : smallerSizesRead);
        return uploadRest(bands, false, copy, drawn.largest);
    }
    if (uploaded) copy = std::move(uploaded.mapped());
    for (Band& band : taken->bands)
        uploadBand(std::move(band), false, copy, drawn.largest);
    return uploadRest(taken->rest, false, copy, drawn.largest);
}

OpaquePixels TextureStore::uploadRest(PageBands& bands, bool grey, Copy& copy, std::size_t largestSize) const {
    while (!bands.isDone())
        uploadBand(bands.next(), grey, copy, largestSize);
    return bands.takeOpaque();
}

/// The band's rows go as it does, once they are uploaded. Each of the copy's sizes takes the rows of the page's size
/// that it holds.
void TextureStore::uploadBand(Band band, bool grey, Copy& copy, std::size_t largestSize) const {
    const std::size_t smallerSizes = usesOpenGl ? band.smaller.size() : 0;
    if (!copy.texture) makeRoom(copy, band.pageSize, std::min(largestSize, smallerSizes), smallerSizes);
    if (grey) turnGrey(band);

    const std::size_t largest = copy.largestSizeHeld;
    const std::span<const Bitmap> smaller = std::span<const Bitmap>(band.smaller).first(smallerSizes);
    const Bitmap& largestRows = largest == 0 ? band.full : band.smaller.at(largest - 1);
    fill(copy, band.top >> largest, largestRows, smaller.subspan(largest));
}

/// The room of the largest size held and of the smaller ones after it at once.
void TextureStore::makeRoom(Copy& copy, glm::ivec2 pageSize, std::size_t largestSizeHeld,
                            std::size_t smallerSizesHeld) const {
    const glm::ivec2 size = Page::sizesOf(pageSize).at(largestSizeHeld);
    const std::size_t levels = smallerSizesHeld - largestSizeHeld;
    copy.texture = create(size.x, size.y, SDL_TEXTUREACCESS_STATIC);
    copy.bytes = Page::bytesOf(size, levels);
    copy.largestSizeHeld = largestSizeHeld;
    copy.smallerSizesHeld = smallerSizesHeld;
    if (levels > 0 && !makeRoomForEverySize(copy.texture.get(), size, levels)) {
        makeRoomForSmallerSizes(copy.texture.get(), size, levels);
    }
}

/// Rows of a picture from `top`, with the rows of its smaller sizes that they give.
void TextureStore::fill(Copy& copy, int top, const Bitmap& full, std::span<const Bitmap> smaller) const {
    if (full.height > 0) {
        const SDL_Rect rows{0, top, full.width, full.height};
        SDL_UpdateTexture(copy.texture.get(), &rows, full.pixels.data(), full.width * static_cast<int>(sizeof(Rgba)));
    }
    if (!smaller.empty()) fillSmallerSizes(copy.texture.get(), top, smaller);
}

/// A page of glyphs is held as its alpha alone where the driver can show that on white, and otherwise as white pixels
/// of that alpha, four times as large.
void TextureStore::fillGlyphs(Copy& copy, const Texture& texture) const {
    const glm::ivec2 size = texture.size();
    if (!copy.texture) makeRoomForGlyphs(copy, size);
    const std::span<const std::uint8_t> alphas = texture.glyphAlphas();
    if (copy.holdsAlphaAlone) {
        uploadAlphas(copy.texture.get(), size, alphas);
        copy.bytes = alphas.size();
        return;
    }

    Bitmap white(size.x, size.y, {255, 255, 255, 0});
    for (std::size_t pixel = 0; pixel < alphas.size(); ++pixel)
        white.pixels[pixel][3] = alphas[pixel];
    copy.bytes = Page::bytesOf(size, 0);
    fill(copy, 0, white, {});
}

/// SDL makes a texture's room for its full size alone, and the graphics driver cannot grow that room: given the
/// smaller sizes one by one, it makes new room for all of them as the texture is first drawn and copies the full size
/// over, holding it twice meanwhile beside the page being uploaded. So SDL's room is given back first, the full size
/// made a single pixel, and then the room of every size is made at once. A texture too small for every size keeps
/// SDL's room, and so does one whose room the driver cannot make.
bool TextureStore::makeRoomForEverySize(SDL_Texture* texture, glm::ivec2 size, std::size_t smallerSizesHeld) const {
    using SetStorage = void(GLenum, GLsizei, GLenum, GLsizei, GLsizei);
    SetImage* const setImage = setImageCall();
    SetStorage* const setStorage = glFunction("glTexStorage2D");
    const bool hasEverySize = std::max(size.x, size.y) >= 1 << smallerSizesHeld;
    if (!makesRoomForEverySize || !hasEverySize || !setImage || !setStorage) return false;
    if (!bind(texture)) return false;

    const bool isMade = isDoneWithoutFault([&] {
        setImage(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        setStorage(GL_TEXTURE_2D, 1 + static_cast<GLsizei>(smallerSizesHeld), GL_RGBA8, size.x, size.y);
    });
    if (!isMade) setImage(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (isMade) useSmallerSizes(smallerSizesHeld);
    SDL_GL_UnbindTexture(texture);
    return isMade;
}

/// The driver's own calls work on the texture bound, once what SDL has batched, which may bind another, is drawn.
bool TextureStore::bind(SDL_Texture* texture) const {
    SDL_RenderFlush(renderer);
    return SDL_GL_BindTexture(texture, nullptr, nullptr) == 0;
}

/// Beside SDL's room for the full size, the room of each smaller size, one after the other.
void TextureStore::makeRoomForSmallerSizes(SDL_Texture* texture, glm::ivec2 size, std::size_t smallerSizesHeld) const {
    SetImage* const setImage = setImageCall();
    // Without their room the page would draw ragged below half its size: it is not uploaded, which is a fault.
    if (!setImage || !bind(texture)) throwSdlError("make room for a page's smaller sizes");

    const std::vector<glm::ivec2> sizes = Page::sizesOf(size);
    for (std::size_t level = 1; level <= smallerSizesHeld; ++level) {
        setImage(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, sizes[level].x, sizes[level].y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    }
    useSmallerSizes(smallerSizesHeld);
    SDL_GL_UnbindTexture(texture);
}

/// SDL makes a texture's room at four bytes a pixel, which the graphics driver holds resident as it makes it: a page
/// of glyphs made so would stand at four times its size for that moment. So where the driver can hold the alpha alone,
/// the texture is made a single pixel and its room then made for the page; where it cannot, it is made at its size.
void TextureStore::makeRoomForGlyphs(Copy& copy, glm::ivec2 size) const {
    if (showsAlphaWhite) {
        copy.texture = create(1, 1, SDL_TEXTUREACCESS_STATIC);
        copy.holdsAlphaAlone = makeRoomForAlphaAlone(copy.texture.get(), size);
    }
    if (!copy.holdsAlphaAlone) copy.texture = create(size.x, size.y, SDL_TEXTUREACCESS_STATIC);
}

/// The room is made for one byte a pixel, the alpha, which the driver is told to show on white. SDL still holds the
/// texture at the size it was made, a single pixel: triangles whose corners give their place in it as fractions draw
/// any part of it, but SDL clips a rectangle copied from it to that pixel, so the renderer draws it through triangles
/// alone.
bool TextureStore::makeRoomForAlphaAlone(SDL_Texture* texture, glm::ivec2 size) const {
    using SetParameter = void(GLenum, GLenum, GLint);
    SetImage* const setImage = setImageCall();
    SetParameter* const setParameter = glFunction("glTexParameteri");
    if (!setImage || !setParameter) return false;
    if (!bind(texture)) return false;

    const bool isMade = isDoneWithoutFault([&] {
        setImage(GL_TEXTURE_2D, 0, GL_ALPHA8, size.x, size.y, 0, GL_ALPHA, GL_UNSIGNED_BYTE, nullptr);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            setParameter(GL_TEXTURE_2D, channel, GL_ONE);
    });
    SDL_GL_UnbindTexture(texture);
    return isMade;
}

void TextureStore::uploadAlphas(SDL_Texture* texture, glm::ivec2 size, std::span<const std::uint8_t> alphas) const {
    SetPart* const setPart = setPartCall();
    // The room is made already, and holds nothing: the page is not uploaded, which is a fault.
    if (!setPart || !bind(texture)) throwSdlError("upload a page of glyphs");

    unpackRowsTightly();
    setPart(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_ALPHA, GL_UNSIGNED_BYTE, alphas.data());
    SDL_GL_UnbindTexture(texture);
}

/// The rows of each smaller size that a band from `top` gives, into their room.
void TextureStore::fillSmallerSizes(SDL_Texture* texture, int top, std::span<const Bitmap> sizes) const {
    SetPart* const setPart = setPartCall();
    // Its smaller sizes would draw rows never filled: the page is not uploaded, which is a fault.
    if (!setPart || !bind(texture)) throwSdlError("upload a page's smaller sizes");

    unpackRowsTightly();
    for (int level = 1; const Bitmap& size : sizes) {
        if (size.height > 0) {
            setPart(GL_TEXTURE_2D, level, 0, top >> level, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    size.pixels.data());
        }
        ++level;
    }
    SDL_GL_UnbindTexture(texture);
}

} // namespace engine
