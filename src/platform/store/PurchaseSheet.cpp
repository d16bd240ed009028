/*
 * Shows the title and price of the purchase at the head of the store's queue and hands the
 * player's choice back through answerSheet(). It keeps no product itself but asks the store again
 * on each lateUpdate().
 */
#include "platform/store/PurchaseSheet.h"

#include "engine/Engine.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/scenefile/Translator.h"
#include "platform/store/Store.h"

namespace platform {

ENGINE_COMPONENT(PurchaseSheet);

void PurchaseSheet::describe(engine::Binding<PurchaseSheet>& bind) {
    ENGINE_BIND(productText, priceText, buy, cancel);
}

void PurchaseSheet::buy() {
    store().answerSheet(PurchaseOutcome::Completed);
}

void PurchaseSheet::cancel() {
    store().answerSheet(PurchaseOutcome::Cancelled);
}

void PurchaseSheet::onCreate() {
    // The back key counts as a refusal, so it takes the same path as cancel().
    engine::input().takeBackKey.add(this, &PurchaseSheet::cancel);
}

// Every frame, because the next purchase in line takes over the open sheet.
void PurchaseSheet::lateUpdate() {
    const std::optional<Product> product = store().productOnSheet();
    if (!product) return;
    priceText->setText(product->priceText);
    productText->setText(engine::resolveText("@" + product->titleKey));
}

} // namespace platform
