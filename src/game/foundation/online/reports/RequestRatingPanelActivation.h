#pragma once

#include "game/foundation/online/FormBase.h"

namespace game {

/// Asks the server whether the player should be asked for a rating, and opens the feedback panel if so.
class RequestRatingPanelActivation : public FormBase {
public:
    static RequestRatingPanelActivation& GetInstance() { return keptForm<RequestRatingPanelActivation>(); }

    RequestRatingPanelActivation() : FormBase("get_rating_panel") {}
    void RequestRatingPanelActivationState() { sendGet(accountPath()); }

private:
    void parseResult(const std::string& text) override;
};

} // namespace game
