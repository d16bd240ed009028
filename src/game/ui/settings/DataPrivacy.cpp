/*
 * Looks at the stored acceptance in each update and puts up the notice while there is none.
 * Accepting stores a value and destroys the panel, after which the check finds nothing to do.
 */
#include "game/ui/settings/DataPrivacy.h"

#include "game/foundation/Foundation.h"
#include "game/ui/settings/Links.h"

namespace game {

namespace {

constexpr std::string_view acceptedKey = "dataPrivacy";

} // namespace

ENGINE_COMPONENT(DataPrivacy);

void DataPrivacy::update() {
    // The panel is tested first, so an open notice is not created a second time.
    if (!DataPrivacyPanel && platform::preferences().getString(acceptedKey).empty()) showNotice();
}

void DataPrivacy::showNotice() {
    DataPrivacyPanel = engine::instantiate("ui/DataPrivacyPanel", engine::getObject("GUIOverlayCanvas"));

    const engine::Object& buttons = DataPrivacyPanel->child("MainPanel");
    buttons.get<engine::Button>("DataPrivacy").onClick.add(this, &DataPrivacy::openPrivacyPolicyURL);
    buttons.get<engine::Button>("Term").onClick.add(this, &DataPrivacy::openTermsURL);
    buttons.get<engine::Button>("AcceptButton").onClick.add(this, &DataPrivacy::closeDataPrivacyPanel);
}

void DataPrivacy::openPrivacyPolicyURL() {
    links::open(links::privacyPolicy);
}

void DataPrivacy::openTermsURL() {
    links::open(links::privacyPolicy);
}

void DataPrivacy::closeDataPrivacyPanel() {
    // Any text but an empty one counts as accepted. Without it, the next update after the panel is
    // gone would show the notice again.
    platform::preferences().setString(acceptedKey, "checked");
    DataPrivacyPanel->destroy();
}

} // namespace game
