#pragma once

#include "engine/widgets/Button.h"
#include "game/foundation/util/DoubleClickSuppressor.h"

#include <functional>

namespace game {

/// Plays "effects/<name>" if the sound is on. Buttons click by themselves; a sound is heard once a frame at most.
void playSound(std::string_view name);
/// Whether "effects/<name>" is a sound of the game.
bool isSound(std::string_view name);

/// Calls `action`, a function or a method of `owner`, for each tap that is no double click.
template <class Owner, class Action>
void onTap(Owner* owner, engine::Button& button, Action action) {
    button.onClick.add(owner, [=]() mutable {
        if (DoubleClickSuppressor::suppress()) return;
        if constexpr (std::is_member_function_pointer_v<Action>)
            (owner->*action)();
        else
            action();
    });
}

/// The same for the button at a path below the owner's object.
template <class Owner, class Action>
void onTap(Owner* owner, std::string_view buttonPath, Action action) {
    onTap(owner, owner->template get<engine::Button>(buttonPath), std::move(action));
}

} // namespace game
