/*
 * Holds a value, its successor and their difference apart from the three texts that show them, so
 * the numbers can move on before the screen does.
 */
#include "game/foundation/util/AmountText.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"

namespace game {

ENGINE_COMPONENT(AmountText);

void AmountText::describe(engine::Binding<AmountText>& bind) {
    ENGINE_BIND(text, nextText, deltaText, UpdateText);
}

void AmountText::InitValues(IdleNumber current, IdleNumber next) {
    SetNewValues(current, next);
    // The gain must be computed before `UpdateText`, which only prints the stored one.
    UpdateDelta();
    UpdateText();
}

void AmountText::SetNewValues(IdleNumber current, IdleNumber next) {
    currentValue = current;
    nextValue = next;
}

void AmountText::UpdateText() {
    text->setText(currentValue > 0 ? currentValue.ToString() : "---");
    nextText->setText(nextValue > 0 ? nextValue.ToString() : "-");
    deltaText->setText(deltaValue > 0 ? '+' + deltaValue.ToString() : "");
}

void AmountText::Upgrade(IdleNumber newNext) {
    // Shows the values held so far before they move on. With 10, next 15 and `newNext` 22, the
    // screen reads 10, 15, +5 until the next `UpdateText` shows 15, 22, +7.
    UpdateText();
    if (nextValue <= 0) return;

    if (const auto animator = find<engine::Animator>()) animator->setTrigger("Upgrade");
    SetNewValues(nextValue, newNext);
    UpdateDelta();
}

} // namespace game
