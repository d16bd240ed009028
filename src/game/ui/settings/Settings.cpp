/*
 * Opens the outside links of the settings and swaps between the main view and the language list.
 * Links and mail first pass mayLeaveGame. Closing the language list saves and loads the first
 * scene again.
 */
#include "game/ui/settings/Settings.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/InternetConnectionHandler.h"
#include "game/foundation/saves/SaveHooks.h"

namespace game {

ENGINE_COMPONENT(Settings);

void Settings::describe(engine::Binding<Settings>& bind) {
    ENGINE_BIND(LanguagePanel, TopBarHolder1, TopBarHolder2, UserID);
    ENGINE_BIND(OpenFacebook, OpenTikTok, OpenInstagram, OpenTerms, OpenHelp, OpenTips, RateGame, EmailUs);
    ENGINE_BIND(openLanguagePanel, closeLanguagePanel);
}

void Settings::start() {
    showLanguages(false);
    // The text is optional, so a panel without it still starts.
    if (UserID) UserID->setText(links::playerId());
}

void Settings::open(const links::Link& link) {
    if (mayLeaveGame()) links::open(link);
}

void Settings::EmailUs() {
    if (mayLeaveGame()) links::openFeedbackMail();
}

bool Settings::mayLeaveGame() {
    // Tested first, so the second tap of a double click does not bring up the offline panel
    // either.
    if (DoubleClickSuppressor::suppress()) return false;
    if (InternetConnectionHandler::isPlayerConnected()) return true;

    InternetConnectionHandler::activateNotConnectedPanel(child("Settings_UI"));
    return false;
}

void Settings::closeLanguagePanel() {
    showLanguages(false);
    // The save and the hooks run before the load, so that the restarted game finds the current
    // state.
    SaveLoadManager::saveGameAndScene();
    SaveHooks::callAll(&SaveHooks::saveBeforeSwitch);
    engine::scenes().load("StartAnimation");
}

void Settings::showLanguages(bool shown) {
    LanguagePanel->setActive(shown);
    TopBarHolder1->setActive(!shown);
    TopBarHolder2->setActive(shown);
}

} // namespace game
