#pragma once

#include "engine/core/Component.h"

namespace game {

/// The strip below a reward that offers a doubler for real money. It shows only while the player lacks that product.
class BonusOffer : public engine::Component {
public:
    static void describe(engine::Binding<BonusOffer>& bind);

private:
    void onEnable() override;
    void start() override;
    engine::Routine buy();
    bool isOwned() const;

    std::string product;
};

} // namespace game
