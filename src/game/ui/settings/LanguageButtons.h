#pragma once

#include "engine/core/Component.h"

namespace game {

/// Lets its children, which are toggles named after the languages, show and change the player's language.
class LanguageButtons : public engine::Component {
    void start() override;
};

} // namespace game
