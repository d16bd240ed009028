/*
 * Makes chosen pictures beside this object shine. start hangs a glow on each, and lateUpdate fades
 * the glows together and copies the state of their originals. Setting despawn reverses the fade,
 * at whose end the object destroys itself and its glows.
 */
#include "game/fight/raids/FloorBoost_FX.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"

namespace game {

ENGINE_COMPONENT(FloorBoost_FX);

void FloorBoost_FX::describe(engine::Binding<FloorBoost_FX>& bind) {
    ENGINE_BIND(shining, boostColor, lerpTime, unscaled);
}

void FloorBoost_FX::start() {
    for (const auto& part : object().parent()->children()) {
        const auto isInName = [&](const std::string& word) { return part->name().find(word) != std::string::npos; };
        if (part.get() == &object() || std::ranges::none_of(shining, isInName)) continue;
        for (const auto& picture : part->findAllInChildren<engine::Image>(engine::Inactive::Include))
            twins.push_back(
                {picture, engine::instantiate("fight/raids/GlowTwin", picture->object()).get<engine::Image>()});
    }
}

void FloorBoost_FX::lateUpdate() {
    const float seconds = unscaled ? engine::clock().unscaledDeltaTime() : engine::clock().deltaTime();
    // With lerpTime 2, a frame of 0.1 seconds moves the opacity by 0.05. The test for exactly 0
    // below relies on the fade landing on its target.
    opacity = engine::moveTowards(opacity, despawn ? 0.0f : 1.0f, seconds / lerpTime);
    get<engine::CanvasGroup>().setAlpha(opacity);

    for (const auto& [original, glow] : twins) {
        if (!original || !glow) continue;
        glow->setEnabled(original->isEnabled());
        glow->setSprite(original->sprite());
        glow->setFlipX(original->isFlippedX());
        glow->setColor(boostColor.withAlpha(boostColor.a * opacity));
    }
    if (despawn && opacity == 0) object().destroy();
}

void FloorBoost_FX::onDestroy() {
    // The glows hang below the pictures, not below this object, so they wouldn't go with it.
    for (const Twin& twin : twins) {
        if (twin.glow) twin.glow->object().destroy();
    }
}

} // namespace game
