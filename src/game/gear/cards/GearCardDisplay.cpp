/*
 * Fills the "gear/GearCardView" template from a card's data. `SetGearCard` does the main work and
 * takes pictures and colours from GearLooks. The stamp of copies and the side that faces up are
 * set apart from it, so a caller that gives a view another card must set those again itself.
 */
#include "game/gear/cards/GearCardDisplay.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/gear/cards/GearLooks.h"

namespace game {

using engine::Image;
using engine::Text;

ENGINE_COMPONENT(GearCardDisplay);

// The parent holds the new object, which is named after the card so that it can be told from its
// siblings.
GearCardDisplay& GearCardDisplay::addTo(engine::Object& parent, const GearCard& card) {
    auto& view = engine::instantiate("gear/GearCardView", parent).get<GearCardDisplay>();
    view.object().setName(card.cardName);
    view.SetGearCard(card);
    return view;
}

void GearCardDisplay::SetGearCard(const GearCard& card) {
    const engine::Object& face = child("CardBase/CardFront");
    const GearCard::Rarity rarity = card.gearCardRarity;
    face.get<Image>().setSprite(GearLooks::ofRarity("kit/card", rarity));
    face.get<Image>("Frame").setSprite(GearLooks::ofRarity("kit/frame", rarity));
    face.get<Image>("GearImage").setSprite(GearLooks::getGearSprite(card.id));
    face.get<Image>("StatIcon").setSprite(GearLooks::effectIcon(card.gearCardType));
    face.get<Text>("StatText").setText(engine::formatNumber(card.getGearCardFactor(), "P0"));

    const int needed = card.GetCardsNeededToUpgrade();
    face.get<Text>("Progress/Text").setText(fmt::format("{}/{}", card.amount, needed));
    // With 3 copies of 10 the bar is filled to 0.3. A card may hold more copies than the next
    // level needs, so the share is clamped to 1, while the text above still shows the true count.
    face.get<Image>("Progress/Fill")
        .setFillAmount(engine::clamp01(static_cast<float>(card.amount) / static_cast<float>(needed)));
    face.get<Image>("Progress/Fill").setColor(GearLooks::frameColor(rarity));
    get<Image>("CardBase/CardBack/Frame").setSprite(GearLooks::ofRarity("kit/frame", rarity));
    SetLevel(card.level);
}

void GearCardDisplay::SetAmount(int copies) {
    child("CardBase/CardFront/Stamp").setActive(copies > 1);
    get<Text>("CardBase/CardFront/Stamp/Text").setText(fmt::format("{}x", copies));
}

// Levels count from 0, so level 0 is shown as 1.
void GearCardDisplay::SetLevel(int level) {
    get<Text>("CardBase/CardFront/Level/Text").setText(localize("GearCardLevel", level + 1));
}

void GearCardDisplay::setFaceUp(bool faceUp) {
    child("CardBase/CardFront").setActive(faceUp);
    child("CardBase/CardBack").setActive(!faceUp);
}

// It sits on the same object that `body` returns, so the place to tap moves along with the card.
engine::Button& GearCardDisplay::button() const {
    return get<engine::Button>("CardBase");
}

} // namespace game
