#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/util/IdleNumber.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace game {

/// Chooses the start panel by the type that the entry stored. Every round plays by the competitive rules.
class StoryMenuManager : public engine::Component {
public:
    static void describe(engine::Binding<StoryMenuManager>& bind);

    static MiniGameType getMinigameType() { return MiniGameType::COMPETITIVE; }
    static bool isMiniGameTypeStory() { return false; }

private:
    void start() override;

    engine::Ref<engine::Object> competitveStartPanel;
    engine::Ref<engine::Object> storyStartPanel;
};

/// What a start costs: free once a day, then one start for a video, then boss money.
class MiniGameStartPanelController : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameStartPanelController>& bind);

    static constexpr int bossMoneyPrice = 50;

    void FreeButtonClick();
    void OnBonusButtonClicked();
    void OnBossMoneyButtonClicked();
    /// Seconds until the next free start; below 0 it is there.
    static double secondsUntilFreeStart();

private:
    void start() override;
    void update() override;
    engine::Routine watchForAStart();
    void openWeaponPanel() const;

    engine::Ref<engine::Object> freeStartButton;
    engine::Ref<engine::Object> startButton;
    engine::Ref<engine::Object> bossMoneyStartButton;
    engine::Ref<engine::Text> remainingTimeText;
    engine::Ref<engine::Text> highscoreText;
    engine::Ref<engine::Text> rankingText;
};

/// The story start: a friend hands over the weapon of the chapter.
class StoryStartMenuManager : public engine::Component {
public:
    static void describe(engine::Binding<StoryStartMenuManager>& bind);

    static int weaponOfChapter(int chapter);

private:
    void start() override;
    void onNext();
    void onCollect();

    engine::Ref<engine::Object> storyPanel;
    engine::Ref<engine::Object> showWeaponPanel;
    std::vector<engine::Sprite> weaponSprites;
};

/// The scene's menu: where the player is, the best score and the rank.
class MiniGameMenuManager : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameMenuManager>& bind);

    void setRankingText(const std::string& text);

private:
    void start() override;
    engine::Routine requestRank();

    std::vector<engine::Sprite> sceneSprites;
};

/// Leaves the gallery for the quarter, once everything is saved.
class MiniGameUnloadScene : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameUnloadScene>& bind);

    void onExitButtonClicked();

private:
    engine::Routine leave();
};

/// Offers the gallery on a city's panel and on the map: a start behind a cash checkpoint, and a short timed offer.
class MiniGameInitiator : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameInitiator>& bind);

    static const std::array<IdleNumber, 19>& cashCheckPointsToReachForMiniGame();
    static inline bool& isMiniGameActive = engine::state(false);
    static inline float& lastTimeInsessionWhenStartedMiniGame = engine::state(0.0f);
    static constexpr float secondsBetweenOffers = 900;
    static constexpr double offerSeconds = 60;

    static void resetTimerForMiniGame() { lastTimeInsessionWhenStartedMiniGame = 0; }
    static void setTimeForStartingPointOfLastMiniGameRound();
    /// The cash that opens the gallery in this business.
    static IdleNumber checkpointTarget();
    /// The same for the city state that the caller has read already: a city that has none logs its error each read.
    static IdleNumber checkpointTarget(int state);

    void onStartButtonClicked();

private:
    void start() override;
    void update() override;
    void updateProgressBar();
    void updateOfferWindow();
    void showMapIcon();
    void setReadyToStart(bool reached);

    bool isMapSceneActive = false;
    std::vector<engine::Ref<engine::Object>> miniGameIconsOnMap;
    engine::Ref<engine::Animator> buttonAnimator;
    bool ready = false;
    /// The checkpoint that the bar's text shows, written out only when it changes: the bar is refreshed every frame.
    std::optional<IdleNumber> shownTarget;
};

} // namespace game
