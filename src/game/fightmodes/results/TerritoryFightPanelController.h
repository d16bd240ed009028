#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The result of a won chapter or prestige fight. It hands over what was fought for, and leads into that business.
class TerritoryFightPanelController : public PanelControllerBase {
public:
    enum class Claim { Prestige, City, Business, Territory };

    /// What the story's win brought, by the chapter counter after it.
    static Claim claimOfChapter(int chapterCounter);

    /// The panel's one way on, also for the back key.
    void OnExitButtonClicked() override;

private:
    void start() override;
    void initTerritoryPanel();
    void show() const;
    void onGoToLocationButtonClicked(bool unlockedLocation, bool prestige) const;
    static void closeTerritoryFightPanel();
    void finishUnlock() const;
    void goPrestige() const;
    bool isUnlock() const { return claim == Claim::City || claim == Claim::Business; }

    Claim claim = Claim::Territory;
    std::string sceneId;
};

} // namespace game
