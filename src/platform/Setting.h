#pragma once

#include "wire/Settings.h"

namespace platform {

// Settings live in wire/ because the server shares the game's keys.
using wire::Setting;
using wire::settings;

} // namespace platform
