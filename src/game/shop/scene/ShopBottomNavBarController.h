#pragma once

#include "engine/core/Component.h"

namespace engine {
class ScrollView;
}

namespace game {

/// For a shop that is one long list: scrolls to the section that the opener has asked for. It takes the same
/// preference as `ShopSceneController`, so a scene has only one of the two.
class ShopBottomNavBarController : public engine::Component {
public:
    static void describe(engine::Binding<ShopBottomNavBarController>& bind);

    void SnapTo(engine::Ref<engine::Object> section);

private:
    /// `<sections key="Crates" object="Content/Crates"/>`
    struct Section {
        static void describe(engine::Binding<Section>& bind);

        std::string key;
        engine::Ref<engine::Object> object;
    };

    void start() override;
    engine::Ref<engine::Object> sectionOf(std::string_view key) const;

    std::vector<Section> sections;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Object> chestButton;
};

} // namespace game
