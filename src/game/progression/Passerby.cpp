/*
 * Moves an object along its way in a loop, setting its position and alpha from one progress value.
 */
#include "game/progression/Passerby.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/Image.h"

namespace game {

ENGINE_COMPONENT(Passerby);

void Passerby::describe(engine::Binding<Passerby>& bind) {
    ENGINE_BIND(way, seconds, progress, fadeShare);
}

void Passerby::onCreate() {
    origin = object().position();
    fullAlpha = get<engine::Image>().alpha();
}

void Passerby::update() {
    progress = std::fmod(progress + static_cast<float>(engine::clock().deltaTime()) / seconds, 1.0f);
    object().setPosition(origin + way * progress);
    // Fading depends on the nearer end: with fadeShare 0.08, progress 0.04 and 0.96 both give half
    // of the image's own alpha.
    const float fromNearerEnd = std::min(progress, 1 - progress);
    get<engine::Image>().setAlpha(fullAlpha * std::min(fromNearerEnd / fadeShare, 1.0f));
}

} // namespace game
