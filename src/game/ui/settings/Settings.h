#pragma once

#include "engine/core/Component.h"
#include "game/ui/settings/Links.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

/// The outside links of the settings panel, and its choice of language.
class Settings : public engine::Component {
public:
    static void describe(engine::Binding<Settings>& bind);

    void OpenFacebook() { open(links::fanPage); }
    void OpenTikTok() { open(links::clips); }
    void OpenInstagram() { open(links::photos); }
    void OpenTerms() { open(links::terms); }
    void OpenHelp() { open(links::help); }
    void OpenTips() { open(links::tips); }
    void RateGame() { open(links::storePage); }
    void EmailUs();

    void openLanguagePanel() { showLanguages(true); }
    /// Restarts the game, so that every text is made anew.
    void closeLanguagePanel();

private:
    void start() override;
    void open(const links::Link& link);
    /// False for a double click, and when offline, which it tells the player.
    bool mayLeaveGame();
    void showLanguages(bool shown);

    engine::Ref<engine::Object> LanguagePanel;
    engine::Ref<engine::Object> TopBarHolder1;
    engine::Ref<engine::Object> TopBarHolder2;
    engine::Ref<engine::Text> UserID;
};

} // namespace game
