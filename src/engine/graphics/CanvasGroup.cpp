/*
 * Keeps a group's alpha and saturation within 0 to 1, and finds whether an object is locked by
 * walking from it up through its parents.
 */
#include "engine/graphics/CanvasGroup.h"

#include "engine/scenefile/Binding.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::describe(Binding<CanvasGroup>& bind) {
    bind.field("alpha", &CanvasGroup::setAlpha);
    bind.field("saturation", &CanvasGroup::setSaturation);
    bind.field("blocksTaps", &CanvasGroup::blocking);
    ENGINE_BIND(interactable);
}

void CanvasGroup::setAlpha(float alpha) {
    opacity = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::setSaturation(float saturation) {
    colorShare = std::clamp(saturation, 0.0f, 1.0f);
}

bool CanvasGroup::allowsInteraction(const Object& object) {
    for (const Object* holder = &object; holder; holder = holder->parent().get()) {
        const Ref<CanvasGroup> group = holder->find<CanvasGroup>();
        // A disabled group is passed over, and an unlocked one does not end the walk, so it cannot
        // undo a lock above it.
        if (group && group->isEnabled() && !group->interactable) return false;
    }
    return true;
}

} // namespace engine
