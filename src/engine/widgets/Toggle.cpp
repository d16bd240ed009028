/*
 * Keeps an on or off state and shows it by activating one of two faces. Taps go through setOn,
 * which tells listeners; setOnSilently does the change itself and first switches off the others in
 * the nearest group above. A group stores no list or selection but searches its children on each
 * call.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scenefile/Binding.h"

namespace engine {

ENGINE_COMPONENT(ToggleGroup);

void ToggleGroup::describe(Binding<ToggleGroup>& bind) {
    ENGINE_BIND(allowNone);
}

ENGINE_COMPONENT(Toggle);

void Toggle::describe(Binding<Toggle>& bind) {
    bind.inherit<Control>();
    bind.field("on", &Toggle::setOnSilently);
    ENGINE_BIND(onFace, offFace, onValueChanged, setOn);
}

Ref<Toggle> ToggleGroup::selected() const {
    for (const Ref<Toggle>& toggle : toggles()) {
        if (toggle->isOn()) return toggle;
    }
    return nullptr;
}

std::vector<Ref<Toggle>> ToggleGroup::toggles() const {
    std::vector<Ref<Toggle>> own = object().findAllInChildren<Toggle>(Inactive::Include);
    // Toggles of a group nested below this one belong to that group.
    std::erase_if(own, [this](const Ref<Toggle>& toggle) { return toggle->group().get() != this; });
    return own;
}

Ref<ToggleGroup> Toggle::group() const {
    return object().findInParents<ToggleGroup>();
}

void Toggle::setOn(bool value) {
    if (on == value) return;

    // Must be looked up first, since setOnSilently switches it off.
    const Ref<Toggle> former = value && group() ? group()->selected() : nullptr;
    setOnSilently(value);
    // Told only once both states are settled, so listeners find the new selection.
    if (former) former->onValueChanged(false);
    onValueChanged(value);
}

void Toggle::setOnSilently(bool value) {
    if (value && group()) {
        for (const Ref<Toggle>& other : group()->toggles()) {
            // Passing false skips the group branch, which ends the recursion.
            if (other.get() != this) other->setOnSilently(false);
        }
    }
    on = value;
    show();
}

void Toggle::onCreate() {
    Control::onCreate();
    if (!onFace) onFace = find("On");
    if (!offFace) offFace = find("Off");
    show();
}

void Toggle::onTapped(const PointerEvent&) {
    // Holds back taps only; code can still switch the last one off.
    if (on && group() && !group()->allowsNone()) return;

    playSound();
    setOn(!on);
}

void Toggle::show() {
    if (onFace) onFace->setActive(on);
    if (offFace) offFace->setActive(!on);
}

} // namespace engine
