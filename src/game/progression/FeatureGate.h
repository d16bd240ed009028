#pragma once

#include "engine/core/Object.h"
#include "game/tutorials/ChapterToUnlockFeatures.h"

namespace game {

using SpecialFeature = ChapterToUnlockFeatures::SpecialFeature;

/// Whether the story has opened the feature. If not, a note on `parent` names the chapter.
bool checkIfFeatureUnlocked(SpecialFeature feature, engine::Object& parent);
/// Its panel, or the shooting gallery, whatever the chapter.
void openFeature(SpecialFeature feature);

} // namespace game
