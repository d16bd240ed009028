/*
 * Compares the price with the balance before anything is deducted, so a refused payment leaves the
 * money as it was and starts a message instead. Handing over what was bought is left to the
 * caller, as is the call of save() after it.
 */
#include "game/progression/skills/SkillPayments.h"

#include "game/foundation/Foundation.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/ui/panels/MessageSceneController.h"

namespace game {

namespace SkillPayments {
namespace {

// The held amount comes as text, since the callers write it differently: cash is shortened, boss
// money written in full.
void tellShortfall(std::string_view reasonKey, double price, const std::string& held) {
    MessageSceneController::startMessageScene(localize(reasonKey) + " " +
                                              localize("needed_Available", shortAmountInSentence(price), held));
}

} // namespace

bool payCash(double price, Location city) {
    if (!GameManager::hasEnoughCashMoneyInLocationToRemove(price, city)) {
        tellShortfall("NotEnoughMoney", price, shortAmountInSentence(GameManager::getCashMoney(city)));
        return false;
    }
    GameManager::removeCashMoneyInLocation(price, city);
    return true;
}

bool payBossMoney(double price) {
    if (!GameManager::hasEnoughBossMoneyToRemove(price)) {
        tellShortfall("not_enough_boss_money_text", price, std::to_string(GameManager::getBossMoney()));
        return false;
    }
    GameManager::removeBossMoney(price, BossMoneyPurchase::Skillpoints);
    return true;
}

void save() {
    SaveLoadManager::saveWithGame(&SkillTreeManager::SaveSkilltree);
}

} // namespace SkillPayments

} // namespace game
