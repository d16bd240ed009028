#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// Looks at the world from its object's position: move the object to pan. Without any camera, world units are
/// screen units.
class Camera : public Component {
public:
    static void describe(Binding<Camera>& bind);

    /// Of the live cameras that draw to the screen, the one enabled last.
    static Ref<Camera> main();

    /// Screen units to a world unit.
    float zoom() const;
    void setZoom(float zoom);
    /// Half of the height in view, in world units. Once set, it is kept in place of the zoom when the screen changes.
    float halfHeight() const { return outputSize().y / 2 / zoom(); }
    void setHalfHeight(float halfHeight);
    /// Width over height.
    float aspect() const { return outputSize().x / outputSize().y; }
    Rect visibleRect() const;

    Affine worldToScreen() const;
    Vec2 toScreen(Vec2 worldPoint) const { return worldToScreen().point(worldPoint); }
    Vec2 toWorld(Vec2 screenPoint) const { return worldToScreen().inverse().point(screenPoint); }

    Color background() const { return backgroundColor; }
    void setBackground(Color color) { backgroundColor = color; }

    /// Makes it a camera that draws into a picture of that size and never to the screen.
    void setPictureSize(Vec2 size);
    bool drawsToScreen() const { return !ownPicture; }
    /// Always the same sprite. It shows what the last `render` saw.
    const Sprite& picture() const { return ownPicture; }
    /// Takes a picture of the world, whether the camera is enabled or not.
    const Sprite& render();

private:
    void onEnable() override;
    Vec2 outputSize() const;

    float ownZoom = 1;
    std::optional<float> fixedHalfHeight;
    Color backgroundColor = Color::fromBytes(0, 0, 0);
    Sprite ownPicture;
};

} // namespace engine
