#pragma once

#include "engine/core/Component.h"

namespace game {

struct Capo;

/// A capo's stars: a row of those that it can earn, or one star and a number once the row is too short.
class CapoStars : public engine::Component {
public:
    void show(const Capo& capo);
};

} // namespace game
