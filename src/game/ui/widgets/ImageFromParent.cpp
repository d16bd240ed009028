/*
 * Copies the sprite and the aspect setting of the parent's image on each update, so no change
 * there needs announcing.
 */
#include "game/ui/widgets/ImageFromParent.h"

#include "engine/Engine.h"
#include "engine/graphics/Image.h"

namespace game {

ENGINE_COMPONENT(ImageFromParent);

void ImageFromParent::update() {
    const auto& original = get<engine::Image>("..");
    auto& copy = get<engine::Image>();
    copy.setSprite(original.sprite());
    copy.setKeepAspect(original.keepsAspect());
}

} // namespace game
