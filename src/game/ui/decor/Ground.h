#pragma once

#include "engine/graphics/Image.h"

namespace game {

/// Gives the earth around a business its colour and its crust.
class Ground : public engine::Component {
public:
    static void describe(engine::Binding<Ground>& bind);

private:
    void onCreate() override;

    engine::Ref<engine::Image> GroundTile;
    engine::Ref<engine::Image> GroundTop;
    engine::Color GroundColorTint;
    engine::Sprite GroundTopSprite;
};

} // namespace game
