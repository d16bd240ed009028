#pragma once

#include "engine/base/Json.h"
#include "wire/Settings.h"

namespace server {

/// The path of the file that holds what the game's makers put on a server: rivals, mails, gifts, money and news.
extern const wire::Setting<std::string> seedFile;

/// One member of that file; null if there is none. The file is read anew each time, so that it can be edited while
/// the server runs.
engine::Json readSeed(std::string_view section);

} // namespace server
