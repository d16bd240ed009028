/*
 * Declares a panel that shows one item's picture, name and a description chosen by its type.
 */
#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Explains an item of a shop or of the calendar.
class ItemInfoPanelController : public PanelControllerBase {
public:
    // The values index the key table in GetItemDescription, so reordering them would swap
    // descriptions; a new type goes in the same place in both.
    enum class ItemTypes {
        BossMoney,
        PowerUp,
        InstantCash,
        InstantBullets,
        RouletteTicket,
        LegendarySafe,
        LegendaryKey,
        MasterKey,
        Chest,
        SuperManager
    };

    static ItemInfoPanelController& open(engine::Object& parent, const engine::Sprite& itemSprite,
                                         std::string_view itemName, ItemTypes itemType);
    static std::string GetItemDescription(ItemTypes itemType);

    void SetInfoPanel(const engine::Sprite& itemSprite, std::string_view itemName, ItemTypes itemType);
};

} // namespace game
