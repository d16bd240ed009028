#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/util/TickTimer.h"

namespace game {

class MoneyTag;

/// A container of money, whose picture shows how full it is.
class MoneyHeap : public engine::Component {
public:
    static void describe(engine::Binding<MoneyHeap>& bind);

    /// 0 for an empty container; any money at all gives at least 1.
    static std::size_t fillLevel(double money, double capacity, std::size_t pictures);

private:
    virtual double money() const = 0;
    virtual double capacity() const = 0;

    void start() override { show(); }
    void update() override;
    void show();

    /// From empty to full.
    std::vector<engine::Sprite> fillPictures;
    engine::Ref<MoneyTag> amountTag;
    TickTimer tickTimer{0.3f};
};

/// Where a floor's workers put their money.
class MoneyBucket : public MoneyHeap {
    void onCreate() override;
    double money() const override;
    double capacity() const override;

    engine::Ref<class FloorIdle> floor;
};

/// Where the porters and the car meet.
class TransferStationController : public MoneyHeap {
    double money() const override;
    double capacity() const override;
};

/// The money on the floor of the lift.
class LiftLoad : public MoneyHeap {
    double money() const override;
    double capacity() const override;
};

} // namespace game
