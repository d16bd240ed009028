/*
 * Fills the parts of a card template from a capo, or from a bare rarity and class. Both ways go
 * through showFace, which also hides the stars and empties the badge, so whatever adds progress
 * has to run after it. A refill does not touch the grey, highlight, check and arrow switches: they
 * keep their last state until their own setters are called.
 */
#include "game/capos/cards/CapoCard.h"

#include "engine/Engine.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/widgets/Button.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/capos/cards/CapoStars.h"
#include "game/capos/collection/CapoCatalogue.h"

namespace game {

using engine::Image;
using engine::Text;

ENGINE_COMPONENT(CapoCard);

void CapoCard::describe(engine::Binding<CapoCard>& bind) {
    ENGINE_BIND(fixedCapo);
}

CapoCard& CapoCard::addTo(engine::Object& parent) {
    return engine::instantiate("capos/CapoCard", parent).get<CapoCard>();
}

void CapoCard::onCreate() {
    // With no fixed name, or one that the catalogue does not find, the card stays as the template
    // has it until a show call fills it.
    if (const CapoPtr capo = fixedCapo.empty() ? nullptr : CapoCatalogue::find(fixedCapo)) show(*capo);
}

void CapoCard::show(const Capo& capo) {
    showFace(CapoLooks::styleOf(capo), capo.portrait(), capo.capoClass);
    setCaption(capo.fullName);
}

void CapoCard::showWithProgress(const Capo& capo) {
    // This has to come first, because showFace hides the stars and empties the badge that the next
    // lines set.
    show(capo);
    setBadge(std::to_string(capo.level));
    child("Stars").setActive(true);
    get<CapoStars>("Stars").show(capo);
}

void CapoCard::showAny(Capo::CapoRarityType rarity, Capo::CapoClass capoClass) {
    showFace(CapoLooks::styleOf(rarity), "capos/stranger", capoClass);
    setCaption(CapoLooks::rarityName(rarity));
}

void CapoCard::showFace(const std::string& style, const engine::Sprite& portrait, Capo::CapoClass capoClass) {
    get<Image>().setSprite("kit/card" + style);
    get<Image>("Frame").setSprite("kit/frame" + style);
    setPortrait(portrait);
    const bool hasClass = capoClass != Capo::CapoClass::None;
    child("ClassImage").setActive(hasClass);
    // None is kept out because it has no entry in the icon table, where the lookup would throw.
    if (hasClass) get<Image>("ClassImage").setSprite(CapoLooks::getClassSprite(capoClass));
    child("Stars").setActive(false);
    setBadge("");
}

void CapoCard::setPortrait(const engine::Sprite& portrait) {
    get<Image>("Content/CapoImage").setSprite(portrait);
}

void CapoCard::setCaption(const std::string& text) {
    get<Text>("Name").setText(text);
}

void CapoCard::setBadge(const std::string& text) {
    child("Level").setActive(!text.empty());
    get<Text>("Level/Text").setText(text);
}

void CapoCard::setGrey(bool grey) {
    object().getOrAdd<engine::CanvasGroup>().setSaturation(grey ? 0 : 1);
    child("Shade").setActive(grey);
}

void CapoCard::setHighlighted(bool highlighted) {
    child("Highlight").setActive(highlighted);
}

void CapoCard::setChecked(bool checked) {
    child("CheckImage").setActive(checked);
}

void CapoCard::setUpgradeArrow(bool shown) {
    child("UpgradeArrow").setActive(shown);
}

engine::Button& CapoCard::button() {
    return object().getOrAdd<engine::Button>();
}

} // namespace game
