/*
 * Looks pictures up by address and decides which page to draw them from. Copies share one
 * unchanging block of data, and `toDraw` hands out the block for the larger page in its place
 * while that page is in use. `alphaAt` and `cut` both allow for stored pixels that cover only a
 * part of the full size.
 */
#include "engine/graphics/Sprite.h"

#include "engine/base/Clock.h"
#include "engine/core/Faults.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/render/Texture.h"
#include "engine/scenefile/FieldValue.h"

namespace engine {

const Sprite::Data Sprite::nothing;

Sprite::Sprite(std::string_view address) {
    if (address.empty()) return;

    *this = sprites().find(address);
    // `find` gives none for an unknown address without a word, so the fault is reported here.
    if (!data) reportFault("sprites", fmt::format("there is no sprite \"{}\"", address));
}

Sprite::Sprite(std::string address, std::shared_ptr<Texture> texture, const SpriteShape& shape)
    : data(std::make_shared<Data>(Data{std::move(address), std::move(texture), shape})) {}

std::string Sprite::name() const {
    // Without a slash, `rfind` gives `npos` and adding 1 wraps to 0, which keeps the whole
    // address.
    return address().substr(address().rfind('/') + 1);
}

Sprite Sprite::toDraw() const {
    if (!data || !data->elsewhere) return *this;

    const Texture& page = *data->elsewhere->texture;
    const std::optional<double> lastDrawn = page.lastDrawn();
    // A page that has not been drawn has no time, so a lent place is never the first to have it
    // drawn.
    if (!lastDrawn || clock().unscaledTime() - *lastDrawn > secondsKeptUnused) return *this;
    // A switch lets go of a page that its own sprites no longer hold, though lent places still do, and one of its own
    // found later does not bring it back for them before it is drawn.
    const std::optional<double> replaced = pagesAhead().lastScenesReplaced();
    if (replaced && *lastDrawn < *replaced && !page.isHeldForItsOwn()) return *this;
    if (page.isLetGoAtASwitch()) return *this;
    Sprite there;
    there.data = data->elsewhere;
    return there;
}

Texture* Sprite::lendingPage() const {
    return data && data->elsewhere ? data->elsewhere->texture.get() : nullptr;
}

float Sprite::alphaAt(Vec2 fraction) const {
    if (!data) return 1;

    const Rect& covered = shape().covered;
    if (!covered.contains(fraction)) return 0;

    const Rect& source = shape().source;
    const Vec2 fromTopLeft = Vec2{fraction.x - covered.min.x, covered.max.y - fraction.y} / covered.size();
    return texture()->alphaAt(source.min + fromTopLeft * source.size());
}

Sprite Sprite::cut(const Rect& pixels, Vec2 pivot) const {
    if (!data || pixels.isEmpty()) return {};

    const Rect& source = shape().source;
    // The full picture's size in pixels, clear rim included. With 80 stored pixels covering 0.1 to
    // 0.9 it is 100 wide, and they lie at 10 to 90; a cut from 0 to 50 keeps 10 to 50, which
    // covers 0.2 to 1 of the new sprite.
    const Vec2 wholePixels = source.size() / shape().covered.size();
    const Rect stored{shape().covered.min * wholePixels, shape().covered.max * wholePixels};
    const Rect kept = stored.intersection(pixels);
    const Vec2 topLeft = source.min + Vec2{kept.min.x - stored.min.x, stored.max.y - kept.max.y};
    const SpriteShape part{
        .source = {topLeft, topLeft + kept.size()},
        .size = pixels.size() * size() / wholePixels,
        .covered = {(kept.min - pixels.min) / pixels.size(), (kept.max - pixels.min) / pixels.size()},
        .pivot = pivot,
    };
    // The part gets data of its own without `elsewhere`, so `toDraw` returns it unchanged, and two
    // like cuts compare as different.
    return {address(), data->texture, part};
}

void readField(const FieldValue& value, Sprite& field) {
    field = sprites().find(value.text);
    if (!field && !value.text.empty()) value.failAs("the address of a sprite");
}

} // namespace engine
