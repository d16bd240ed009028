#pragma once

#include "engine/core/Component.h"

namespace game {

/// Shows one of its tips, drawn at random.
class SetTextFields : public engine::Component {
public:
    static void describe(engine::Binding<SetTextFields>& bind);

private:
    void start() override;

    std::vector<engine::Ref<engine::Object>> tips;
};

} // namespace game
