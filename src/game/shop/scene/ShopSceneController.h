#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace engine {
class Text;
}

namespace game {

/// The shop's frame: the player's money above, six tabs below. A tab's view is made when it is first chosen.
class ShopSceneController : public PanelControllerBase {
public:
    enum class Tab { Offers, BossMoney, Packages, Chest, Boosts, Skillpoints };

    /// The step of the first business's tutorial at which a gift waits among the boosts.
    static constexpr int giftStep = 30;

    static void describe(engine::Binding<ShopSceneController>& bind);

    void showTab(Tab chosen);
    /// Places a template over the shop.
    void openPanel(const std::string& address);
    void OpenStampPanel() { openPanel("StampCardPanel"); }
    void OnExitButtonClicked() override;

private:
    void start() override;
    void update() override;
    void applyPreselection();
    void lockUntilChapter(Tab tab, int chapterCounter) const;
    engine::Button& buttonOf(Tab tab) const;

    std::map<Tab, engine::Ref<engine::Object>> views;
    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::Text> superCashText;
};

} // namespace game
