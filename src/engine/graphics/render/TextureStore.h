#pragma once

#include "engine/graphics/render/PageReader.h"
#include "engine/graphics/render/Sdl.h"

#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// A renderer's copies of the textures that it has drawn, and of the pages that it was asked to read ahead.
///
/// Pages are read ahead on the reader's threads, a band at a time; each frame the store uploads the bands that are
/// ready into the room made for the page's every size, and a page is drawn only once its last band is in. A page
/// that is drawn before then is taken over from the reader, and the rest of it read in that frame, as is one that no
/// thread has begun, band by band on this thread: so no page is held whole beside the driver's copy of it, and none
/// is decoded twice.
///
/// A page asked for with the least scale at which it will be drawn is made with only the smaller sizes that such a draw
/// can take; one asked for without it, with those that its draws took whenever it was in hand before, or with every
/// size where it has not been in hand yet.
///
/// A page read in the frame that draws it is made with the sizes that the frame's draws of it take and the smaller ones
/// that its draws took whenever it was in hand before, and no others: without its full size where they all take a
/// smaller one, and without the smaller sizes that none of them reaches. Leaning towards the larger size, the renderer
/// takes a smaller one only past 2^1.1, about 2.14, of the page's pixels to a pixel, and as it reckons that a little
/// roughly, a page is made without its full size only past a tenth more, about 2.36.
///
/// However a page was made, a frame that draws it at a size that it does not hold has it read again before it draws
/// from it, with every smaller size and with its full size where that frame takes it.
class TextureStore {
public:
    /// Hands what malloc's arenas hold free back to the system.
    using GiveBack = std::function<void()>;
    static void giveBackFreedMemory();

    /// Carries on with the pages that `reader` has begun, the first frame's among them.
    TextureStore(SDL_Renderer* renderer, PageReader reader, GiveBack giveBack = giveBackFreedMemory);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Null for a picture that cannot be read, which is a fault. `texelsPerPixel` is the fewest and the most pixels of
    /// the texture that a pixel drawn from it spans, as `Batch` tells. A texture that sprites are drawn from counts as
    /// used when one of its own was last drawn, and not when only a sprite that is drawn from there while it is in hand
    /// is.
    SDL_Texture* copyOf(Texture& texture, bool grey, TexelsPerPixel texelsPerPixel = {});
    /// The frame drew a sprite of this texture from another page that holds its pixels too: a copy in hand is kept as
    /// if the frame drew it, and none is made.
    void noteDrawnElsewhere(const Texture& texture);
    /// The target that a camera's picture must be drawn into now; null while the last drawing still holds.
    SDL_Texture* staleTargetOf(Texture& texture);
    /// One target for passing use.
    SDL_Texture* scratchTarget(int width, int height);
    /// The least scale at which a page will be drawn, pixels drawn to a pixel of the page; 0 where it is not known.
    using LeastScale = std::function<float(const std::string& page)>;
    /// Pages that are about to be drawn. Those in hand already are not read again, nor let go for a cover noted before.
    void readAhead(std::span<const std::string> files, const LeastScale& leastScaleOf = {});
    /// Call once a frame, after the frame: uploads the bands read ahead that are ready. The first call narrows the
    /// reader's room to its usual, past the start.
    void uploadReadAhead();
    /// Whether pages read ahead are still being read, or read and not yet wholly uploaded.
    bool isReadingAhead() const { return !reader.isEmpty() || !arriving.empty(); }
    /// The scenes whose sprites were drawn until then gave way to another. A copy drawn last before that, or read ahead
    /// as asked before that and not drawn since, of which no texture is held any more but by places lent to other
    /// pages' sprites (`Texture::lend`), goes now, before the next scene's first frame is drawn, or later once its last
    /// texture is let go; a page asked before that and still being read goes as it arrives.
    void noteScenesReplaced(double when);
    /// Call as a frame begins: the scenes shown cover these pages from then on, though textures of them are held. Each
    /// that no frame has drawn or asked for since goes at the end of the first frame that has it in hand, this one or,
    /// for a page still being read, the one after it arrives, unless that frame draws it. No other page goes for it.
    void noteCovered(double when, const std::vector<std::string>& pages);
    /// Lets go at once of the copies of these pages, which the frame being drawn drew only into a picture that stands
    /// for them from then on (`Still`): the driver has finished drawing that picture.
    void letGo(const std::unordered_set<std::string>& pages);
    /// Call once a frame, last: lets go of the copies no longer wanted, and hands back to the system what the pages
    /// finished or let go in the frame took in malloc's arenas, whichever way they were read.
    void dropUnused();
    /// The pages that were read in the frames that drew them, as none had been read ahead, since the last call.
    std::vector<std::string> takeReadWhenDrawn() { return std::exchange(readWhenDrawn, {}); }
    /// The textures that it keeps a copy of.
    std::size_t size() const { return entries.size(); }
    /// Whether it keeps a copy of the texture of that key, as of a page's file.
    bool holds(const std::string& key) const { return entries.contains(key); }
    /// What its copies hold, with their smaller sizes.
    std::size_t bytes() const;
    /// What the pages being read ahead hold: the bands being read or read and not yet uploaded, and the room made for
    /// those whose bands are being uploaded.
    std::size_t bytesReadingAhead() const;

private:
    struct Copy {
        SdlPointer<SDL_Texture> texture;
        int version = -1;
        std::size_t bytes = 0;
        /// Whether it holds a page of glyphs as their alpha alone.
        bool holdsAlphaAlone = false;
        /// The largest of the page's sizes that it holds, 0 the full one, and how many of the page's smaller sizes
        /// it holds, the largest first: the smallest size that it holds.
        std::size_t largestSizeHeld = 0;
        std::size_t smallerSizesHeld = 0;
    };

    /// The sizes of a page that a draw takes, 0 the full one.
    struct SizesDrawn {
        std::size_t largest = 0;
        std::size_t smallest = 0;
    };

    struct Entry {
        Copy colored;
        Copy grey;
        /// What a page that was read ahead found opaque, for the first texture that draws it.
        std::optional<OpaquePixels> readAhead;
        /// When a frame last drew it, or it was asked to be read ahead, in unscaled game time: the seconds of the
        /// frames, which follow the wall clock.
        double lastUsed = 0;
        /// A camera's picture or a still, which nothing draws again once no texture holds it.
        bool isPicture = false;
        /// The smallest of its sizes that the frames that drew it took, 0 the full one; none before a frame draws it.
        std::optional<std::size_t> smallestDrawn;
    };

    std::size_t smallerSizesFor(float leastScale) const;
    std::size_t smallerSizesAhead(const std::string& file, float leastScale) const;
    /// The smallest size that the frames drawing the page took whenever it was in hand before; none where it has not
    /// been.
    std::optional<std::size_t> smallestSizeDrawnBefore(const std::string& file) const;
    std::size_t largestSizeFor(float leastTexelsPerPixel) const;
    bool isSpent(const std::string& key, const Entry& entry, double now);
    bool isLeftBehind(const std::string& key, double lastUsed) const;
    bool goesAsLeftBehind(const std::string& key, double lastUsed);
    bool isHiddenSinceCovered(const std::string& key, const Entry& entry) const;
    void noteCoveredPagesFramed(double now);
    template <class Spent>
    void dropIf(const Spent& spent);

    void letTheDriverGo();
    Entry& entryOf(Texture& texture);
    SdlPointer<SDL_Texture> create(int width, int height, SDL_TextureAccess access) const;
    /// A page read ahead that is no longer wanted, with what of it is uploaded.
    void dropReading(const std::string& path);
    /// `drawn` are the sizes that the frame draws it with.
    void upload(Texture& texture, bool grey, Copy& copy, SizesDrawn drawn);
    OpaquePixels readPage(const std::string& path, bool grey, Copy& copy, SizesDrawn drawn);
    /// A copy whose room is not yet made is made from `largestSize` on, where the bands hold that size.
    OpaquePixels uploadRest(PageBands& bands, bool grey, Copy& copy, std::size_t largestSize = 0) const;
    void uploadBand(Band band, bool grey, Copy& copy, std::size_t largestSize = 0) const;
    /// The room of the sizes of a page of `pageSize` from the largest held to the smallest.
    void makeRoom(Copy& copy, glm::ivec2 pageSize, std::size_t largestSizeHeld, std::size_t smallerSizesHeld) const;
    void fill(Copy& copy, int top, const Bitmap& full, std::span<const Bitmap> smaller) const;
    void fillGlyphs(Copy& copy, const Texture& texture) const;
    void makeRoomForGlyphs(Copy& copy, glm::ivec2 size) const;
    bool makeRoomForAlphaAlone(SDL_Texture* texture, glm::ivec2 size) const;
    void uploadAlphas(SDL_Texture* texture, glm::ivec2 size, std::span<const std::uint8_t> alphas) const;
    bool makeRoomForEverySize(SDL_Texture* texture, glm::ivec2 size, std::size_t smallerSizesHeld) const;
    bool bind(SDL_Texture* texture) const;
    void makeRoomForSmallerSizes(SDL_Texture* texture, glm::ivec2 size, std::size_t smallerSizesHeld) const;
    void fillSmallerSizes(SDL_Texture* texture, int top, std::span<const Bitmap> sizes) const;

    SDL_Renderer* renderer;
    Finish* finish;
    /// A texture of a pixel that nothing shows, drawn from so that the driver lets go of one drawn from before.
    SdlPointer<SDL_Texture> elsewhere;
    bool usesOpenGl;
    bool makesRoomForEverySize;
    bool showsAlphaWhite;
    PageReader reader;
    GiveBack giveBack;
    /// Whether a page came whole or went in this frame, leaving what its bands or its copy took free in malloc's
    /// arenas.
    bool hasFreedMemory = false;
    bool isPastTheStart = false;
    std::unordered_map<std::string, Entry> entries;
    /// The pages read ahead whose bands are being uploaded, none of them drawn yet.
    std::unordered_map<std::string, Copy> arriving;
    /// When each page on the reader was last asked for, in unscaled game time.
    std::unordered_map<std::string, double> asked;
    std::vector<std::string> readWhenDrawn;
    /// The smallest size that the frames drawing each page let go of took, whenever it was in hand, 0 the full one.
    std::unordered_map<std::string, std::size_t> smallestSizesDrawn;
    std::optional<double> scenesReplaced;

    /// A page that the scenes shown cover, until a frame has had it in hand.
    struct Covering {
        /// Unscaled game time.
        double since = 0;
        /// Whether it arrived from the reader in the frame being drawn, which did not draw it: the next frame may.
        bool arrivedNow = false;
    };
    std::unordered_map<std::string, Covering> covered;
    SdlPointer<SDL_Texture> scratch;
    glm::ivec2 scratchSize{0};
};

} // namespace engine
