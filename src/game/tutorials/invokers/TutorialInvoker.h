#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace game {

/// Watches a business's cash for the marks at which the game explains what comes next: the next business to buy,
/// whether the cash is there yet, the next city. A mark counts while a tutorial setting holds its value, and opens
/// that setting's tutorial scene over the business. The scene moves the setting on, so that each mark fires once.
class TutorialInvoker : public engine::Component {
public:
    struct InvokeElement {
        /// The city's cash must be above it.
        double minimumCashMoney = 0;
        /// What "ActiveTutorial" (with the addendum) must hold.
        int activeTutorialValue = 0;
        /// A business that must be open; empty for none.
        std::string sceneAvailable;
        /// Empty for the first city, "Chicago" for the second: it names the setting and the scene.
        std::string sceneAddendum;
    };

    void LoadTutorialWhen(double minimumCashMoney, int activeTutorialValue, std::string sceneAvailable,
                          std::string sceneAddendum);
    void OnCashMoneyChanged(double);
    const std::vector<InvokeElement>& elements() const { return invokeElements; }

protected:
    void onCreate() override;

private:
    static bool fires(const InvokeElement& element);

    /// Tried in this order.
    std::vector<InvokeElement> invokeElements;
};

} // namespace game
