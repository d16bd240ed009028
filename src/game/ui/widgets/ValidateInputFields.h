#pragma once

#include "engine/core/Component.h"

namespace game {

/// Keeps emoji and combining marks out of the input field on its object.
class ValidateInputFields : public engine::Component {
public:
    static bool accepts(char32_t character);

private:
    void start() override;
};

/// The same, and the placeholder makes way as soon as the field has the keyboard.
class ValidateInputTMP : public ValidateInputFields {
    void update() override;
};

} // namespace game
