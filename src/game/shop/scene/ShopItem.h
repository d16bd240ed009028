#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

/// A card that is filled from its scene file and asks before a purchase. It sells nothing by itself.
class ShopItem : public engine::Component {
public:
    static void describe(engine::Binding<ShopItem>& bind);

    /// Brings the widgets in line with the fields.
    void Validate();
    void OpenConfirmPanel();
    /// A made-up price, for laying out a card.
    void RandombuttonLabel();

    std::string labelText;
    std::string itemDescription;
    std::string buyButtonText;
    bool showLabelIcon = false;
    bool buyButtonInteractable = true;
    engine::Sprite labelIconSprite;
    engine::Sprite shopItemSprite;

private:
    void start() override { Validate(); }

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> buyButtonLabel;
    engine::Ref<engine::Image> labelIconImage;
    engine::Ref<engine::Image> shopItemImage;
    engine::Ref<engine::Button> buyButton;
};

} // namespace game
