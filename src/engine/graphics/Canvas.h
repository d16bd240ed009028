#pragma once

#include "engine/graphics/Sorting.h"

namespace engine {

enum class Space { Screen, World };

/// The ground that widgets stand on. A canvas in screen space gives its object the screen's rectangle, so that below
/// it world units are screen units; one in world space is seen through the camera. A canvas inside another shares
/// that one's space, and serves to sort its part of the tree. Disabling a canvas hides everything on it.
class Canvas : public Sorted {
public:
    static void describe(Binding<Canvas>& bind);

    /// That of the outermost canvas.
    Space space() const;
    void setSpace(Space space);
    bool isRoot() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onParentChanged() override;
    void coverScreen();

    Space ownSpace = Space::Screen;
};

/// The world, unless the object lies on a canvas in screen space.
Space spaceOf(const Object& object);
/// Where a point of the object's world space is on the screen, and back; through the camera where that applies.
Vec2 toScreen(const Object& object, Vec2 worldPoint);
Vec2 fromScreen(const Object& object, Vec2 screenPoint);
Rect screenRectOf(const Object& object);

} // namespace engine
