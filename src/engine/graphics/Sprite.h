#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;
struct FieldValue;

/// Where a sprite lies on its texture and how large it is.
struct SpriteShape {
    /// The part of the texture, in pixels from its top left.
    Rect source;
    /// In screen units.
    Vec2 size{0};
    /// The part of `size` that `source` covers, as fractions from the bottom left. The rest is clear.
    Rect covered{Vec2{0}, Vec2{1}};
    Vec2 pivot{0.5f};
    /// The borders that keep their size when the sprite is stretched, in screen units.
    Insets slices;
};

/// A picture, as a value that is cheap to copy and keep. Its pixels stay in memory while any copy exists.
class Sprite {
public:
    /// No picture.
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    /// The picture assets/art/<address>. An empty address gives none; an unknown one gives none and is a fault.
    Sprite(std::string_view address);
    Sprite(const char* address) : Sprite(std::string_view(address)) {}
    Sprite(const std::string& address) : Sprite(std::string_view(address)) {}
    Sprite(std::string address, std::shared_ptr<Texture> texture, const SpriteShape& shape);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& address() const { return content().address; }
    /// The last part of the address.
    std::string name() const;
    Vec2 size() const { return shape().size; }
    Vec2 pivot() const { return shape().pivot; }
    Insets slices() const { return shape().slices; }
    const SpriteShape& shape() const { return content().shape; }
    Texture* texture() const { return content().texture.get(); }
    /// Itself, or the same pixels on a larger page while that page is in memory for the sprites of its own drawn
    /// from it within `secondsKeptUnused`, where drawing joins their calls at no cost: not once the scenes have been
    /// replaced since, unless one of its own holds it still.
    Sprite toDraw() const;
    /// The larger page that keeps a place for its pixels too, if any, whether it is drawn from there now or not.
    Texture* lendingPage() const;

    /// From 0 to 1, at fractions of the size from the bottom left. The first call reads the picture.
    float alphaAt(Vec2 fraction) const;
    /// A new sprite from a part of this one's pixels, counted from the bottom left.
    Sprite cut(const Rect& pixels, Vec2 pivot = Vec2{0.5f}) const;

private:
    friend class SpriteLibrary;

    struct Data {
        std::string address;
        std::shared_ptr<Texture> texture;
        SpriteShape shape;
        /// The same pixels on the larger page, if the picture keeps a place there too, which holds that page as one
        /// that it lends (`Texture::lend`).
        std::shared_ptr<const Data> elsewhere;
    };

    const Data& content() const { return data ? *data : nothing; }

    static const Data nothing;
    std::shared_ptr<const Data> data;
};

void readField(const FieldValue& value, Sprite& field);

} // namespace engine
