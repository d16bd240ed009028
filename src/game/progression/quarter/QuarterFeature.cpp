/*
 * Shows one building as open or locked, and keeps its markers in step with the flags in
 * `QuarterPanelData`. The building knows its feature only as a `SpecialFeature`; `flag` turns that
 * into the bit under which the shared flags are kept. A tap tells the subscribers of `onClick`
 * first and then clears the building's own bits.
 */
#include "game/progression/quarter/QuarterFeature.h"

#include "game/foundation/Foundation.h"
#include "game/ui/widgets/Notifier.h"

namespace game {

namespace {

using Style = Notifier::NOTIFIERSTYLE;

// Can be called again and again with the same wish: a marker is made only if there is none, and
// destroyed only if there is one. The reference is emptied as the marker goes, so the next wish
// makes a new one.
void keepMarker(engine::Ref<engine::Object>& marker, bool wanted, engine::Object& sign, Style style, float scale) {
    if (wanted && !marker) marker = Notifier::InstantiateAsync(sign, style, scale).object();
    if (!wanted && marker) std::exchange(marker, nullptr)->destroy();
}

} // namespace

ENGINE_COMPONENT(QuarterFeature);

void QuarterFeature::describe(engine::Binding<QuarterFeature>& bind) {
    ENGINE_BIND(_specialFeature, localizationKey);
}

QuarterPanelData::FeatureButton QuarterFeature::flag() const {
    using Data = QuarterPanelData;
    using enum SpecialFeature;
    static const std::map<SpecialFeature, Data::FeatureButton> flags{
        {DailyReward, Data::DailyReward}, {SuperManager, Data::SuperManager}, {ChestInventory, Data::ChestInventory},
        {Milestones, Data::Milestones},   {Racketeering, Data::Racketeering}, {Skilltree, Data::Skilltree},
        {Roulette, Data::Roulette},       {Shootout, Data::Shootout},         {PlayerProfile, Data::PlayerProfile},
        {VezazClan, Data::VezazClan},
    };
    // `at` throws for a feature that has no entry, `None` among them, so each building needs its
    // feature set and listed above.
    return flags.at(_specialFeature);
}

void QuarterFeature::SetInitialUnlockState() {
    const bool isOpen = ChapterToUnlockFeatures::isThisFeatureUnlocked(_specialFeature);
    child("Active").setActive(isOpen);
    child("GUI/Outline").setActive(!isOpen);

    const std::string title = localize(localizationKey);
    const std::string opens = localize("1819", ChapterToUnlockFeatures::getChapterForUnlockingFeature(_specialFeature));
    const engine::Object& sign = nameSign();
    sign.child("IdlePanel").setActive(isOpen);
    sign.child("LockedPanel").setActive(!isOpen);
    sign.get<engine::Text>("IdlePanel/Text").setText(title);
    sign.get<engine::Text>("LockedPanel/Text").setText(fmt::format("{}\n<color=oxbloodLight>{}</color>", title, opens));
}

void QuarterFeature::showMarkers() {
    // The flags are a set of bits: 5 means `DailyReward` (1) and `ChestInventory` (4), so just
    // those two buildings find theirs.
    const bool isNotified = (QuarterPanelData::NotifierFlags() & flag()) != 0;
    const bool isPointedAt = (QuarterPanelData::TutorialFlags() & flag()) != 0;
    nameSign().child("Glow").setActive(isNotified);
    keepMarker(exclamationMark, isNotified, nameSign(), Style::ExclamationMark, 0.6f);
    keepMarker(tutorialArrow, isPointedAt, nameSign(), Style::Arrow, 1);
}

void QuarterFeature::onPointerClick(const engine::PointerEvent& /*event*/) {
    if (DoubleClickSuppressor::suppress()) return;
    playSound("click");
    onClick();
    child("GUI/TutorialArrowParent").setActive(false);
    QuarterPanelData::SetTutorialArrowFlag(flag(), false);
    // The marker itself goes at the next `showMarkers`. For the daily reward and the chests, the
    // panel sets the bit anew on each refresh while its condition holds.
    QuarterPanelData::SetNotifierFlag(flag(), false);
}

} // namespace game
