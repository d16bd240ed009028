#pragma once

// What the source file of nearly every component needs. Headers include only engine/core/Component.h.

#include "engine/base/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Faults.h"
#include "engine/core/Scenes.h"
#include "engine/scenefile/Binding.h"
