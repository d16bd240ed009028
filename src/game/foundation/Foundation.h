#pragma once

// What the source file of nearly every screen needs. Headers include only what they use.

#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "game/foundation/Scripts.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/text/CommonTexts.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/foundation/util/Taps.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/files/Preferences.h"
