/*
 * Keeps one view per tab in a map and lets only the chosen one be active. Start wires the tab
 * buttons, opens the tab that the opener has stored in the preferences, lets the tutorial's gift
 * override it, and then locks two tabs by chapter. The money texts are read afresh in each update.
 */
#include "game/shop/scene/ShopSceneController.h"

#include "engine/base/EnumNames.h"
#include "engine/graphics/Screen.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/shop/tabs/ShopPanelController.h"
#include "game/story/StoryQuestManager.h"

namespace game {
namespace {

using Tab = ShopSceneController::Tab;

constexpr int chestsFromChapter = 3;
constexpr int skillPointsFromChapter = 5;
constexpr int frameRateOnWeakestDevices = 15;

// The templates from which showTab makes missing views. The one for Offers is needed only if start
// finds no such view in the scene.
const std::map<Tab, std::string_view> viewAddresses{
    {Tab::Offers, "OfferScrollView"},     {Tab::BossMoney, "BossMoneyScrollView"},
    {Tab::Packages, "PackageScrollView"}, {Tab::Chest, "ChestScrollView"},
    {Tab::Boosts, "PowerUpScrollView"},   {Tab::Skillpoints, "SkillPointScrollView"},
};

/// Any other key leaves the shop on its offers.
const std::map<std::string_view, Tab> preselections{
    {"powerUps", Tab::Boosts},      {"Crates", Tab::Chest},           {"Diamonds", Tab::BossMoney},
    {"chicagopack", Tab::Packages}, {"hollywoodpack", Tab::Packages}, {"lasvegaspack", Tab::Packages},
    {"miamipack", Tab::Packages},   {"welcomepack", Tab::Packages},   {"familyPackage", Tab::Packages},
};

} // namespace

ENGINE_COMPONENT(ShopSceneController);

void ShopSceneController::describe(engine::Binding<ShopSceneController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(cashText, superCashText, openPanel, OpenStampPanel);
}

void ShopSceneController::start() {
    // Registered before the first showTab, which would otherwise make a second offers view.
    views[Tab::Offers] = find("OffersScrollView");
    for (const Tab tab : engine::enumValues<Tab>())
        buttonOf(tab).onClick.add(this, [this, tab] { showTab(tab); });

    applyPreselection();
    // Runs after the preselection, so at the gift step the boosts win over a stored tab.
    if (TutorialSettings::GetInt(firstSceneId) == giftStep) showTab(Tab::Boosts);
    if (SystemSettings::superLowEndDevice) engine::screen().setFrameRate(frameRateOnWeakestDevices);

    lockUntilChapter(Tab::Chest, chestsFromChapter);
    lockUntilChapter(Tab::Skillpoints, skillPointsFromChapter);
}

void ShopSceneController::update() {
    cashText->setText(GameManager::getCashMoney(GameManager::getCurrentLocation()).ToString());
    superCashText->setText(std::to_string(GameManager::getBossMoney()));
}

void ShopSceneController::applyPreselection() {
    const std::string panelToOpen = platform::preferences().getString("PanelToOpen");
    // Deleted as soon as it is read, so that the request counts for this opening only.
    platform::preferences().deleteKey("PanelToOpen");

    showTab(preselections.contains(panelToOpen) ? preselections.at(panelToOpen) : Tab::Offers);
    // This key has no entry among the preselections, so the explanation lies over the offers.
    if (panelToOpen == "bossmoney") engine::instantiate("BossMoneyExplanation", object());
}

void ShopSceneController::showTab(Tab chosen) {
    // For a tab that has not been chosen before, the lookup adds a null reference, and the view is
    // made here.
    if (!views[chosen]) {
        views[chosen] = engine::instantiate(viewAddresses.at(chosen), object());
        // Takes the bar's place among the siblings, so that the view lies beneath the tab buttons
        // and does not cover them.
        views[chosen]->setSiblingIndex(child("BottomNav").siblingIndex());
    }
    for (const Tab tab : engine::enumValues<Tab>()) {
        // Views that have not been made yet are skipped, but the marks on all the buttons are set,
        // so exactly one tab looks selected.
        if (views[tab]) views[tab]->setActive(tab == chosen);
        buttonOf(tab).child("Selected").setActive(tab == chosen);
    }
}

// The lock sits on the button alone; showTab does not check the chapter. With a limit of 3 the
// button is dead at chapter 2 and works from chapter 3 on.
void ShopSceneController::lockUntilChapter(Tab tab, int chapterCounter) const {
    const bool isOpen = StoryQuestManager::chapterCounter >= chapterCounter;
    engine::Button& button = buttonOf(tab);
    button.setInteractable(isOpen);
    button.child("Locked").setActive(!isOpen);
    button.child("Unlocked").setActive(isOpen);
}

engine::Button& ShopSceneController::buttonOf(Tab tab) const {
    // The buttons are found by the enumerators' names, so renaming a Tab value means renaming its
    // button in the scene too.
    return child("BottomNav").get<engine::Button>(engine::enumName(tab));
}

void ShopSceneController::openPanel(const std::string& address) {
    // Keeps a quick second tap from stacking another panel.
    if (!DoubleClickSuppressor::suppress()) engine::instantiate(address, object());
}

void ShopSceneController::OnExitButtonClicked() {
    closePanel();
    SystemSettings::sortDevice();
    ShopPanelController::possibleReloadOfScenesAfterClosingShop();
}

} // namespace game
