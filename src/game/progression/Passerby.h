#pragma once

#include "engine/core/Component.h"

namespace game {

/// A car, a ship or a cloud that crosses a map again and again, fading in at one end of its way and out at the other.
class Passerby : public engine::Component {
public:
    static void describe(engine::Binding<Passerby>& bind);

private:
    void onCreate() override;
    void update() override;

    /// From the object's place to the far end.
    engine::Vec2 way{0};
    float seconds = 10;
    /// The share of the way that lies behind it.
    float progress = 0;
    float fadeShare = 0.08f;
    engine::Vec2 origin{0};
    float fullAlpha = 1;
};

} // namespace game
