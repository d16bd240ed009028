#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

#include <functional>

namespace game {

struct OfferView;

/// A panel that sells one product of the store. It fills its "OfferWindow" with the product's name, goods and price,
/// and waits for its own purchase; one that is cancelled or fails leaves it as it was.
class OfferPurchasePanel : public PanelControllerBase {
public:
    engine::Ref<engine::Button> getExitButton() override;

protected:
    /// What becomes of the panel when its sale is over. Remove skips the closing animation.
    enum class Ending { Close, Remove, Stay };

    struct Terms {
        std::string_view product;
        /// The product whose price is shown struck out beside this one's.
        std::string_view reference{};
        Ending ending = Ending::Close;
    };

    explicit OfferPurchasePanel(Terms terms) : terms(terms) {}

    OfferView& view() const;
    void end();
    /// For a dialog inside the window, which must also cover its title.
    static void showInFront(engine::Object& dialog);

    /// The window has been filled.
    virtual void onOpened() {}
    /// What the panel adds to the product. It runs with the grant even if the panel is gone, so it must not use it.
    virtual std::function<void()> extraGrant() { return {}; }
    virtual void onPurchased() { end(); }

private:
    void start() final;
    engine::Routine buy();

    Terms terms;
};

} // namespace game
