#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"
#include "game/idle/managers/ManagerObject.h"

/// The pictures and words that stand for a manager. One with the title `SuperManager` must be a `SuperManagerObject`.
namespace game::managerLooks {

constexpr int figuresForEachTitle = 2;

engine::Sprite body(const ManagerObject& manager);
engine::Sprite head(const ManagerObject& manager);
engine::Sprite profile(const ManagerObject& manager);
engine::Color colorOf(ManagerObject::Titles title);
std::string titleText(const ManagerObject& manager);

engine::Sprite effectIcon(ManagerObject::Effect effect);
engine::Sprite effectIcon(const ManagerObject& manager);
std::string effectName(ManagerObject::Effect effect);
/// "3x Work speed".
std::string effectText(const ManagerObject& manager);

} // namespace game::managerLooks
