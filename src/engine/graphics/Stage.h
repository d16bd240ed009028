#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/Graphic.h"

namespace engine {

class Camera;
class DrawList;
class DrawOrder;
class Still;

struct VisibleGraphic {
    Ref<Graphic> graphic;
    /// The part of its object's rectangle that masks and the screen's edges leave, in screen units.
    Rect rect;
    /// All of its object's rectangle, masks or not.
    Rect whole;
    /// With that of the groups above it.
    float alpha = 1;
    /// What the masks above it and the edges of the sight leave of the screen.
    Rect clip;
    /// From its object's units to the screen's.
    Affine toScreen;
    /// A mask above it cuts what it draws.
    bool masked = false;
    /// No group above it lets taps through it, as a tutorial's pointer does.
    bool blocksTaps = true;
};

/// All graphics of all scenes as the player sees them: what is drawn, and what a finger touches.
class Stage : public Service {
public:
    Stage();
    ~Stage() override;

    /// The topmost graphic that takes a tap at that point of the screen, leaving out all on and below `ignored`.
    Ref<Graphic> pick(Vec2 screenPoint, const Object* ignored = nullptr);
    /// From back to front. A clear graphic counts only if it takes taps, and none counts in a group of alpha 0. Each is
    /// cut to the masks above it and to `sight`, by default the screen: a wider one finds what lies beyond its edges.
    std::vector<VisibleGraphic> visibleGraphics(std::optional<Rect> sight = std::nullopt);

    /// The screen as a picture of that many pixels.
    void draw(DrawList& list, Vec2 pixelSize);
    /// The world alone, as a camera that draws into a picture sees it, without what covers in it hide. A camera's
    /// picture is painted in the update before the frame: where a sprite in it passed over a larger page that lends it
    /// a place, and the screen then draws that page for its own sprites, `draw` paints the picture again, so that the
    /// sprite is drawn from there too.
    void drawWorld(DrawList& list, Camera& camera);

    /// A window that fills the screen and hides all below it once it is in begins to fade in: what lies below it is
    /// drawn from a picture of the first frame that shows any of the window, until the window hides all of it.
    void holdBelow(Object& window);
    /// Such a window begins to fade out: it is drawn from a picture of the next frame, moved and faded as it is from
    /// then on, until it is gone. One closed while what lies below it is still drawn from a picture is taken over that
    /// picture; any other that does not hide the whole screen is drawn as it is.
    void holdWhole(Object& window);
    /// A window that fills the screen is about to open beside the scenes shown: until it holds what lies below it, for
    /// so many seconds of unscaled time at most, pages read ahead for it wait with the reader, as uploaded they would
    /// be in hand beside those that its still is to let go.
    void expectStill(double seconds);
    /// What lies below the window, or the window, is drawn as it is again.
    void releaseStill(const Object& window);

    /// Called whenever a graphic asks for other room than before.
    std::function<void(Graphic&)> onPreferredSizeChanged;

    /// For changes of the drawing order that the tree does not show.
    void invalidateOrder();

private:
    friend class Camera;

    std::unique_ptr<DrawOrder> order;
    /// For the cameras that draw into pictures.
    std::unique_ptr<DrawOrder> worldOrder;
    /// In the order in which they were enabled.
    std::vector<Ref<Camera>> cameras;
    /// Those whose pictures were painted since the screen last was, once each.
    std::vector<Ref<Camera>> pictured;
    /// One at most: a window that comes takes the place of one that goes.
    std::unique_ptr<Still> still;
    /// Unscaled game time.
    std::optional<double> stillExpectedUntil;

    void paintPicturesAgainForPagesDrawnSince();
};

inline Stage& stage() {
    return service<Stage>();
}

} // namespace engine
