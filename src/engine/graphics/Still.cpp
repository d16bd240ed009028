#include "engine/graphics/Still.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/render/DrawList.h"
#include "engine/graphics/render/Texture.h"

namespace engine {
namespace {

/// From pixels with y up, as a painter takes them, to the picture's pixels with y down.
Affine flippedIn(Vec2 pixelSize) {
    return Affine::of({0, pixelSize.y}, 0, Vec2{1, -1});
}

} // namespace

bool Still::stands(Vec2 pixelSize) const {
    if (!ownWindow || !ownWindow->isActive() || isGivenUp || isHidden) return false;
    return !isTaken || picture.size() == pixelSize;
}

void Still::layOver(const Still& standing) {
    if (standing.part == Part::Below && standing.isTaken) below = standing.picture;
}

void Still::beginFrame() {
    isTakenNow = false;
    if (!isTaken) return;
    // The picture stays as it was drawn; what it was drawn from no longer holds the pages that it drew, nor the picture
    // below that it was taken over.
    picture.texture()->forgetDrawing();
    below = {};
}

void Still::paint(const DrawOrder& order, DrawList& list, const Paint& paintOne) {
    const std::size_t first = firstOfTheWindow(order);
    if (!isTaken && !(isReadyToTake(order, first) && take(order, first, list, paintOne))) {
        for (const DrawOrder::Entry& entry : order.entries())
            paintOne(entry, list, 1);
        if (!isGivenUp) list.noteStillComing();
        return;
    }

    const auto entries = order.entries();
    bool isPictured = false;
    std::size_t coversBelow = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!isHeld(entries[index], index, first)) {
            paintOne(entries[index], list, 1);
        } else if (!std::exchange(isPictured, true)) {
            paintPicture(order.surroundingsOf(entries[index]), list);
            coversBelow = list.coverCount();
        }
    }
    if (isTakenNow) list.noteStillTaken(*picture.texture());
    // What the window draws over a picture of what lies below it hides all of it: the rest of the window's opening
    // draws that as it is, which leaves it out.
    isHidden = part == Part::Below && list.hidesWhole({Vec2{0}, list.pixelSize()}, coversBelow);
}

bool Still::isHeld(const DrawOrder::Entry& entry, std::size_t index, std::size_t firstOfTheWindow) const {
    if (part == Part::Below) return index < firstOfTheWindow;
    return entry.graphic->object().isWithin(*ownWindow);
}

std::size_t Still::firstOfTheWindow(const DrawOrder& order) const {
    const auto entries = order.entries();
    const auto first = std::ranges::find_if(
        entries, [this](const DrawOrder::Entry& entry) { return entry.graphic->object().isWithin(*ownWindow); });
    return static_cast<std::size_t>(first - entries.begin());
}

/// A window that opens is taken once it shows at all, so that the pages that it draws itself stay as the picture lets
/// go of the rest; one that closes, at once.
bool Still::isReadyToTake(const DrawOrder& order, std::size_t first) const {
    if (part == Part::Whole) return true;
    const auto entries = order.entries();
    return first < entries.size() && order.surroundingsOf(entries[first]).alpha > 0;
}

bool Still::take(const DrawOrder& order, std::size_t first, DrawList& list, const Paint& paintOne) {
    const auto entries = order.entries();
    const std::size_t firstHeld = part == Part::Below ? 0 : first;
    if (part == Part::Whole) {
        // A window that closes before it is wholly in is taken at its full alpha, and faded as it is from then on.
        alphaWhenTaken = first < entries.size() ? order.surroundingsOf(entries[first]).alpha : 0;
        if (!(alphaWhenTaken > 0)) {
            isGivenUp = true;
            return false;
        }
    }

    const Vec2 pixels = list.pixelSize();
    const auto texture = Texture::forDrawing(pixels);
    DrawList& drawing = texture->editDrawing();
    const Color ground = part == Part::Below ? list.background() : Color{}.withAlpha(0);
    drawing.reset(pixels, ground);
    drawing.paintWithWhatShows([&] {
        if (below) paintWhere(below, flippedIn(pixels), 1, drawing);
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (isHeld(entries[index], index, first)) paintOne(entries[index], drawing, 1 / alphaWhenTaken);
        }
    });

    const Rect screen{Vec2{0}, pixels};
    // A window with clear parts would show what lies below it through its picture as it fades.
    if (part == Part::Whole && !drawing.hidesWhole(screen)) {
        isGivenUp = true;
        return false;
    }
    drawing.leaveOutWhatIsHidden();

    if (firstHeld < entries.size())
        windowWhenTaken = order.surroundingsOf(entries[firstHeld]).toOutput * ownWindow->toWorld();
    texture->setOpaquePixels(OpaquePixels::whole(glm::ivec2(pixels)));
    picture = Sprite("still", texture, {.source = screen, .size = pixels});
    isTaken = true;
    isTakenNow = true;
    return true;
}

/// Below the window the picture lies where it was taken; the window's own follows the window as it shrinks and fades.
void Still::paintPicture(const DrawOrder::Surroundings& around, DrawList& list) const {
    Affine place = flippedIn(list.pixelSize());
    float alpha = 1;
    if (part == Part::Whole) {
        place = around.toOutput * ownWindow->toWorld() * windowWhenTaken.inverse() * place;
        alpha = around.alpha;
    }
    paintWhere(picture, place, alpha, list);
}

/// The picture over the whole of the list's pixels, moved by `place`.
void Still::paintWhere(const Sprite& picture, const Affine& place, float alpha, DrawList& list) {
    const Rect area{Vec2{0}, list.pixelSize()};
    const Rect bounds = place.bounds(area).intersection(area);
    Painter painter(list, {place, bounds, std::nullopt}, Color{}.withAlpha(alpha), Blend::Normal);
    painter.drawOnly(picture, area);
}

} // namespace engine
