/*
 * Keeps track of which layouts are out of date and brings a tree of them up to date from the top.
 * `markChanged` queues a layout and climbs to the outer ones as long as a size may depend on its
 * content. `refreshAsOutermost` then settles the widths of the whole tree and after them the
 * heights, with `refresh` passing from a layout to its changed members. A subclass measures in
 * `contentSize` and places in `arrange`.
 */
#include "engine/widgets/Layout.h"

#include "engine/graphics/Text.h"
#include "engine/scenefile/Binding.h"
#include "engine/widgets/LayoutItem.h"
#include "engine/widgets/LayoutQueue.h"
#include "engine/widgets/TextFit.h"

namespace engine {
namespace {

Layout* liveLayoutOf(const Object& object) {
    const Ref<Layout> layout = object.find<Layout>();
    return layout && layout->isLive() ? layout.get() : nullptr;
}

bool isIgnored(const Object& child) {
    const LayoutItem* item = LayoutItem::of(child);
    return item && item->isIgnored();
}

bool lacksSize(const Object& object, int axis) {
    return object.size()[axis] == 0 && !spansParent(object, axis);
}

void resize(Object& object, int axis, float length) {
    Vec2 size = object.size();
    size[axis] = length;
    object.setSize(size);
}

void fitIfBareText(Object& member) {
    const bool unsized = lacksSize(member, 0) || lacksSize(member, 1);
    if (unsized && member.find<Text>() && !member.find<Layout>()) member.add<TextFit>();
}

} // namespace

void Layout::describe(Binding<Layout>& bind) {
    bind.field("padding", &Layout::setPadding);
    bind.field("fit", &Layout::setFit);
}

bool spansParent(const Object& object, int axis) {
    return object.anchorMin()[axis] != object.anchorMax()[axis];
}

void Layout::setPadding(Insets padding) {
    change(margins, padding);
}

void Layout::setFit(Fit axes) {
    fit = axes;
    // Also when it no longer fits, which `markChanged` would keep to itself.
    if (Layout* around = isLive() ? outer() : nullptr) around->markChanged();
    markChanged();
}

void Layout::markChanged() {
    // Liveness is tested first, so a layout that is not live stays unflagged and `onEnable` can
    // mark it later. A flag that is already set ends the climb, which also stops loops.
    if (!isLive() || std::exchange(changed, true)) return;

    service<LayoutQueue>().add(*this);
    Layout* around = fit == Fit::None ? nullptr : outer();
    if (around) around->markChanged();
}

void Layout::onCreate() {
    // Settled once, while a zero still means that no size was given; later the sizes set by
    // layouts would pass for given ones. A width of 300 and a height of 0 give `Fit::Height`.
    if (fit != Fit::Auto) return;

    const bool height = lacksSize(object(), 1);
    if (lacksSize(object(), 0))
        fit = height ? Fit::Both : Fit::Width;
    else
        fit = height ? Fit::Height : Fit::None;
}

void Layout::onEnable() {
    markChanged();
}

void Layout::onDisable() {
    // Otherwise the next `onEnable` would find the flag set and not queue the layout.
    changed = false;
}

bool Layout::fits(int axis) const {
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

float Layout::paddingAlong(int axis) const {
    return axis == 0 ? margins.left + margins.right : margins.top + margins.bottom;
}

float Layout::room(int axis) const {
    return std::max(0.0f, object().size()[axis] - paddingAlong(axis));
}

Layout* Layout::outer() const {
    const Ref<Object> parent = object().parent();
    Layout* around = parent && !isIgnored(object()) ? liveLayoutOf(*parent) : nullptr;
    return around && around->placesChildren() ? around : nullptr;
}

std::vector<Object*> Layout::members() const {
    std::vector<Object*> found;
    for (int index = 0; placesChildren() && index < object().childCount(); ++index) {
        Object& member = object().child(index);
        if (!member.isActiveSelf() || member.isDoomed() || isIgnored(member)) continue;

        // A text without a size gets its fitting component here, before it is measured, so merely
        // asking for the members can change them.
        fitIfBareText(member);
        found.push_back(&member);
    }
    return found;
}

float Layout::wantedSize(const Object& member, int axis) {
    if (const auto preferred = LayoutItem::preferredSizeOf(member, axis)) return *preferred;
    if (followsContent(member, axis)) {
        const Layout& inner = *liveLayoutOf(member);
        return inner.contentSize(axis) + inner.paddingAlong(axis);
    }
    // A spanning member takes its size from its parent, so counting it would feed the parent's
    // size back into itself.
    return spansParent(member, axis) ? 0 : member.size()[axis];
}

bool Layout::followsContent(const Object& member, int axis) {
    const Layout* inner = liveLayoutOf(member);
    return inner && inner->fits(axis) && !LayoutItem::preferredSizeOf(member, axis);
}

void Layout::place(Object& member, int axis, float offset, float size) const {
    // Resized first, because the member's rectangle is read below. With the area starting at -100,
    // a left padding of 10 and an offset of 30, a member whose own left edge is at -20 goes to
    // -40, which puts that edge at -60. Heights are taken off the top edge, as y grows upwards.
    resize(member, axis, size);

    const Rect area = object().rect();
    Vec2 position = member.localPosition();
    if (axis == 0)
        position.x = area.min.x + margins.left + offset - member.rect().min.x;
    else
        position.y = area.max.y - margins.top - offset - member.rect().max.y;
    member.setLocalPosition(position);
}

void Layout::refreshAsOutermost() {
    for (const int axis : {0, 1}) {
        // An outer layout may have brought this one up to date already.
        if (!changed) return;

        if (fits(axis) && !outer()) resize(object(), axis, wantedSize(object(), axis));
        refresh(axis);
    }
}

void Layout::refresh(int axis) {
    service<LayoutQueue>().countWork();
    // Members get their sizes here, before their own layouts divide them up.
    arrange(axis);
    for (const Object* member : members()) {
        Layout* inner = liveLayoutOf(*member);
        if (inner && inner->changed) inner->refresh(axis);
    }
    // Only now, so that the sizes which it has just set do not ask for another round.
    if (axis == 1) changed = false;
}

} // namespace engine
