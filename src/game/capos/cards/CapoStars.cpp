/*
 * Shows a capo's stars by switching, placing and painting the template's row of star images, or by
 * a number when more are earned than the row holds. Everything is set anew on each call, so one
 * card can show different capos in turn.
 */
#include "game/capos/cards/CapoStars.h"

#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "game/capos/collection/Capo.h"

namespace game {

ENGINE_COMPONENT(CapoStars);

void CapoStars::show(const Capo& capo) {
    const engine::Object& row = child("Row");
    // Earned stars decide this, not possible ones: a legendary capo with 25 possible stars keeps
    // the row until he outgrows it.
    const bool fitsRow = capo.starLevel <= row.childCount();
    child("Row").setActive(fitsRow);
    child("Many").setActive(!fitsRow);
    get<engine::Text>("Many/Text").setText(std::to_string(capo.starLevel));

    // A shorter row of stars stands in the middle of the full one's room.
    const int shown = std::min(capo.getCapoMaxStarLevel(), row.childCount());
    const float width = 1.0f / static_cast<float>(row.childCount());
    // With five images and two possible stars, width is 0.2 and firstLeft 0.3, so the stars span
    // 0.3 to 0.7.
    const float firstLeft = (1 - width * static_cast<float>(shown)) / 2;
    for (int index = 0; index < row.childCount(); ++index) {
        engine::Object& star = row.child(index);
        const float left = firstLeft + width * static_cast<float>(index);
        star.setActive(index < shown);
        star.setAnchors({left, 0}, {left + width, 1});
        star.get<engine::Image>().setSprite(index < capo.starLevel ? "kit/star" : "kit/starEmpty");
    }
}

} // namespace game
