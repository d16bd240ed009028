#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// Offers the fight for a business's next prestige: the factor it has, the one it would get, and who is in the way.
class PrestigePanelController : public engine::Component {
public:
    /// The business that was shown last, and the factor that its fight is worth.
    static inline auto& sceneName = engine::state<std::string>();
    static inline double& prestigeFactor = engine::state(0.0);

    void initPrestigePanel(std::string_view business);

private:
    void update() override;
    void FillPrestigeVariables(int counter) const;
    void onPrestigeButtonClicked() const;

    std::string sceneId;
};

} // namespace game
