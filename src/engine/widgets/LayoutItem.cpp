/*
 * Holds a child's size wishes and passes word of a change to the layouts concerned. The setters
 * act only when a value really differs, while enabling and disabling always tell them, because the
 * static readers see the wishes of an enabled item only.
 */
#include "engine/widgets/LayoutItem.h"

#include "engine/scenefile/Binding.h"
#include "engine/widgets/Layout.h"

namespace engine {

ENGINE_COMPONENT(LayoutItem);

void LayoutItem::describe(Binding<LayoutItem>& bind) {
    bind.field("ignore", &LayoutItem::setIgnored);
    bind.field("preferredWidth", &LayoutItem::setPreferredWidth);
    bind.field("preferredHeight", &LayoutItem::setPreferredHeight);
    bind.field("flex", &LayoutItem::setFlex);
}

const LayoutItem* LayoutItem::of(const Object& object) {
    const Ref<LayoutItem> item = object.find<LayoutItem>();
    return item && item->isEnabled() ? item.get() : nullptr;
}

std::optional<float> LayoutItem::preferredSizeOf(const Object& object, int axis) {
    const LayoutItem* item = of(object);
    // Zero is a real wish and only a negative number means none: 0 gives 0, the default -1 gives
    // no value.
    if (!item || item->preferred[axis] < 0) return std::nullopt;
    return item->preferred[axis];
}

void LayoutItem::setIgnored(bool ignore) {
    if (std::exchange(ignored, ignore) != ignore) tellLayouts();
}

void LayoutItem::setPreferredWidth(float width) {
    if (std::exchange(preferred.x, width) != width) tellLayouts();
}

void LayoutItem::setPreferredHeight(float height) {
    if (std::exchange(preferred.y, height) != height) tellLayouts();
}

void LayoutItem::setFlex(float flex) {
    if (std::exchange(share, flex) != flex) tellLayouts();
}

void LayoutItem::tellLayouts() const {
    // Both a layout on this very object and the one on its parent may depend on the wishes.
    for (const std::string_view path : {".", ".."}) {
        if (const Ref<Layout> layout = find<Layout>(path)) layout->markChanged();
    }
}

} // namespace engine
