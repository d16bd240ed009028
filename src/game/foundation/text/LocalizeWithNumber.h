#pragma once

#include "engine/core/Component.h"

namespace game {

/// Fills the text on its object with that of `key`, with `number` in the place "{0}".
class LocalizeWithNumber : public engine::Component {
public:
    static void describe(engine::Binding<LocalizeWithNumber>& bind);

    std::string key;
    int number = 0;

private:
    void onCreate() override;
    void onEnable() override;
};

} // namespace game
