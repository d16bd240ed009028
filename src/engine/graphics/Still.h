#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/render/DrawOrder.h"

#include <functional>

namespace engine {

class DrawList;

/// A picture of one frame of part of the screen, drawn in that part's place while a window that fills the screen
/// fades: over what the screen showed as it opens, or out from what it will show as it closes. The side that goes is
/// drawn from the picture, so the pages of both sides are never in hand together: those that only the picture drew go
/// as it is taken, and the side that comes reads its own after that.
class Still {
public:
    /// What of the screen the picture holds: all that lies below the window in the drawing order, or the window itself.
    enum class Part { Below, Whole };
    /// Paints the entry into the list, with the alpha of the groups around it so many times over.
    using Paint = std::function<void(const DrawOrder::Entry& entry, DrawList& list, float alphaTimes)>;

    Still(Object& window, Part part) : ownWindow(window), part(part) {}

    const Object* window() const { return ownWindow.get(); }
    /// A window that closes before it is wholly in is taken over the picture below it that stands meanwhile, which it
    /// does not hide all of, rather than drawn as it is beside what lies below it.
    void layOver(const Still& below);
    /// Whether it may stand in the next frame: not once its window is gone or hidden, the picture no longer fits the
    /// screen's pixels, or the window no longer lets any of the picture show.
    bool stands(Vec2 pixelSize) const;

    /// Call before the frame is painted.
    void beginFrame();
    /// Paints what it does not hold as it is, and in the place of what it holds the picture: taken from what it holds,
    /// which is painted into it then, in the first frame that shows any of an opening window, or at once for one that
    /// closes. A closing window drawn from its picture is moved and faded as the window is from then on; one that
    /// would not hide the whole screen wholly in is painted as it is, and the still stands no more. Until the picture
    /// is taken, the list tells that it is coming.
    void paint(const DrawOrder& order, DrawList& list, const Paint& paintOne);

private:
    bool isHeld(const DrawOrder::Entry& entry, std::size_t index, std::size_t firstOfTheWindow) const;
    std::size_t firstOfTheWindow(const DrawOrder& order) const;
    bool isReadyToTake(const DrawOrder& order, std::size_t first) const;
    bool take(const DrawOrder& order, std::size_t first, DrawList& list, const Paint& paintOne);
    void paintPicture(const DrawOrder::Surroundings& around, DrawList& list) const;
    static void paintWhere(const Sprite& picture, const Affine& place, float alpha, DrawList& list);

    Ref<Object> ownWindow;
    Part part;
    Sprite picture;
    Sprite below;
    /// From the window's units to the screen's pixels, and the alpha of the groups around it, as it was taken: the
    /// window's picture holds it as it would look wholly in.
    Affine windowWhenTaken;
    float alphaWhenTaken = 1;
    bool isTaken = false;
    /// Taken as this frame is painted.
    bool isTakenNow = false;
    bool isHidden = false;
    bool isGivenUp = false;
};

} // namespace engine
