#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace platform {

/// Asks whether to buy the product that the store is waiting on, and tells the store the answer.
class PurchaseSheet : public engine::Component {
public:
    static void describe(engine::Binding<PurchaseSheet>& bind);
    void buy();
    void cancel();

private:
    void onCreate() override;
    void lateUpdate() override;

    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Text> priceText;
};

} // namespace platform
