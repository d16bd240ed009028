/*
 * Creates the item panel from its prefab and fills in picture, name and description. open does
 * both steps at once, while SetInfoPanel can refill a panel that exists already.
 */
#include "game/ui/panels/ItemInfoPanelController.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(ItemInfoPanelController);

ItemInfoPanelController& ItemInfoPanelController::open(engine::Object& parent, const engine::Sprite& itemSprite,
                                                       std::string_view itemName, ItemTypes itemType) {
    auto& panel = engine::instantiate("ui/ItemInfoPanel", parent).get<ItemInfoPanelController>();
    panel.SetInfoPanel(itemSprite, itemName, itemType);
    return panel;
}

std::string ItemInfoPanelController::GetItemDescription(ItemTypes itemType) {
    // In the order of the types.
    static constexpr std::array keys{"1855", "1856", "1859", "1860", "1863", "1857", "1858", "1862", "1861", "1864"};
    // at throws for a type beyond the table, so a new type needs a key here.
    return localize(keys.at(static_cast<std::size_t>(itemType)));
}

void ItemInfoPanelController::SetInfoPanel(const engine::Sprite& itemSprite, std::string_view itemName,
                                           ItemTypes itemType) {
    // These paths must match the objects in the prefab.
    get<engine::Image>("Panel/ItemImage").setSprite(itemSprite);
    get<engine::Text>("Panel/HeaderText").setText(itemName);
    get<engine::Text>("Panel/DetailsPanel/CollectText").setText(GetItemDescription(itemType));
}

} // namespace game
