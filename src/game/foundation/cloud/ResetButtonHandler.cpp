#include "game/foundation/cloud/ResetButtonHandler.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/startup/GameRestart.h"
#include "game/foundation/text/Locale.h"

namespace game {

ENGINE_COMPONENT(ResetButtonHandler);

void ResetButtonHandler::describe(engine::Binding<ResetButtonHandler>& bind) {
    ENGINE_BIND(confirmPanel, DeleteAccount);
}

void ResetButtonHandler::Reset() {
    GameRestart::from("LogoScene", [] {
        // One change: a kill leaves the old game with its account, or a new start without either.
        const SaveBatch batch;
        const Language language = Locale::PlayerLanguage();
        platform::preferences().deleteAll();
        platform::preferences().setInt("locale", static_cast<int>(language));
        platform::preferences().save();
        SaveFiles::ResetGame();
    });
}

void ResetButtonHandler::onCreate() {
    get<engine::Button>().onClick.add(this, [this] { confirmPanel->setActive(true); });
}

} // namespace game
