/*
 * Writes an amount only when it differs from the last one written; a call while the tag is not
 * live records nothing, so a later one still writes it.
 */
#include "game/idle/flow/MoneyTag.h"

#include "engine/Engine.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Text.h"
#include "game/foundation/util/IdleNumber.h"

namespace game {

ENGINE_COMPONENT(MoneyTag);

void MoneyTag::onCreate() {
    group = get<engine::CanvasGroup>();
    label = get<engine::Text>("Text");
}

void MoneyTag::show(double amount) {
    if (amount == shown || !isLive()) return;

    shown = amount;
    if (!hidden) group->setAlpha(amount > 0 ? 1 : 0);
    label->setText(shortAmount(amount));
}

} // namespace game
