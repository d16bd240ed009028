/*
 * Turns presses and clicks into the sinking look and a call of `onTapped`, which a widget
 * overrides. `answers` gates both the press and the click, so a locked control takes the pointer
 * but does nothing with it. The setters store their flag first and then let `showGrey` or
 * `setPressed` bring the look in line. The sound player is one service that all controls share.
 */
#include "engine/widgets/Control.h"

#include "engine/core/Service.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/input/HitArea.h"
#include "engine/scenefile/Binding.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// A pressed control shrinks by this share, but by no more than so many units.
constexpr float sinkShare = 0.07f;
constexpr float deepestSink = 22;
/// Anything this large both ways is a backdrop, whose edges must not move.
constexpr float backdropSize = 900;

struct ControlSounds : Service {
    std::function<void(std::string_view)> player;
    std::function<bool(std::string_view)> knows;
};

// A control of 200 by 100 takes the full share and shrinks to 0.93; one of 800 by 100 is held to
// 22 / 800 and shrinks to 0.9725. The 1.0f keeps a control without size from dividing by zero.
float sunkenScale(Vec2 size) {
    if (std::min(size.x, size.y) >= backdropSize) return 1;
    return 1 - std::min(sinkShare, deepestSink / std::max({size.x, size.y, 1.0f}));
}

} // namespace

void Control::describe(Binding<Control>& bind) {
    bind.field("interactable", &Control::setInteractable);
    bind.field("greyed", &Control::setGreyed);
    bind.field("sound", &Control::setSound);
    ENGINE_BIND(greyWhenLocked, sinks, setInteractable);
}

void Control::setSoundPlayer(std::function<void(std::string_view)> player,
                             std::function<bool(std::string_view)> knows) {
    auto& sounds = service<ControlSounds>();
    sounds.player = std::move(player);
    sounds.knows = std::move(knows);
}

void Control::setSound(std::string name) {
    const auto& knows = service<ControlSounds>().knows;
    // Checked before the assignment, so a refused name leaves the old sound in place. Without
    // `knows` any name passes.
    if (knows && !name.empty() && !knows(name)) throw std::runtime_error(fmt::format("there is no sound \"{}\"", name));
    sound = std::move(name);
}

void Control::playSound() const {
    const auto& player = service<ControlSounds>().player;
    if (player && !sound.empty()) player(sound);
}

void Control::setInteractable(bool allowed) {
    interactable = allowed;
    if (!allowed) setPressed(false);
    showGrey();
}

void Control::setGreyed(bool grey) {
    greyed = grey;
    showGrey();
}

bool Control::answers() const {
    return interactable && CanvasGroup::allowsInteraction(object());
}

void Control::showGrey() {
    const bool grey = looksGrey();
    // The group is asked for only when the look changes, so a control that never turns grey gets
    // none from here.
    if (std::exchange(shownGrey, grey) != grey) object().getOrAdd<CanvasGroup>().setSaturation(grey ? 0 : 1);
}

void Control::setPressed(bool down) {
    if (std::exchange(pressed, down) != down && sinks) object().setSquash(down ? sunkenScale(object().size()) : 1);
}

void Control::onCreate() {
    HitArea::ensureOn(object());
    showGrey();
}

void Control::onDisable() {
    setPressed(false);
}

void Control::onPointerDown(const PointerEvent&) {
    setPressed(answers());
}

void Control::onPointerUp(const PointerEvent&) {
    setPressed(false);
}

void Control::onPointerClick(const PointerEvent& event) {
    // Asked again, since the control may have been locked between press and click.
    if (answers()) onTapped(event);
}

} // namespace engine
