#pragma once

#include "game/foundation/online/analytics/BossMoneyPurchase.h"

namespace game {

/// Takes the price and answers true, or opens the panel that leads to the shop. It does not save.
bool payBossMoney(double price, BossMoneyPurchase purpose, bool blockade = false);
/// The same with the cash of the active business's city.
bool payCash(double price);

void showNotEnoughBossMoney();
void showNotEnoughCash();

} // namespace game
