#pragma once

#include "engine/core/Component.h"
#include "game/story/StoryQuestPersistency.h"
#include "game/tutorials/ChapterToUnlockFeatures.h"

namespace game {

/// Introduces each side feature once, in the chapter that opens it: an arrow on the quarter's button, the quarter
/// scrolled to the feature, and for two of them a first gift.
class FeatureIntroducerVezazQuarter : public engine::Component {
public:
    using SpecialFeature = ChapterToUnlockFeatures::SpecialFeature;

    /// The number of the `SpecialFeature` introduced last; 0 until then. It lives in the story's save.
    static inline int& lastFeatureNumberIntroduced = StoryQuestPersistency::lastUnlockedFeature;

    static void describe(engine::Binding<FeatureIntroducerVezazQuarter>& bind);

    /// The one of the open scene, just before the player goes to the quarter.
    static void onOpenInScene();

    bool checkIfNewFeatureIntroduceable();
    static SpecialFeature getSpecialFeatureToIntroduceNext();
    static bool specialRequirementsFulfilled(SpecialFeature feature);
    static void activateSpecialCases(SpecialFeature feature);
    void onOpenVezazQuarter();
    /// Has the quarter open on that feature.
    static void activateTutorialForSpecialFeature(SpecialFeature feature);
    /// Kept in the story's save, which this writes.
    static void setLastFeatureIntroduced(int feature);
    static int getLastFeatureIntroduced();
    static void addWoddenChest();
    static void addRouletteTicket();

private:
    void onCreate() override;

    engine::Ref<engine::Object> vezazQuartertutorial;
};

} // namespace game
