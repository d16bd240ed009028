#pragma once

#include "wire/Database.h"
#include "wire/FileLock.h"

#include <filesystem>

// What the server makes sure of before it answers anyone: a database that no other server serves, in a folder that it
// can write, and that reads whole. Each throws std::runtime_error with one line for whoever started the server.

namespace server {

/// Keeps any other server off the database file for as long as the result lives.
wire::FileLock claimDatabase(const std::filesystem::path& file);

/// Opens the file, creating it if need be, once it is known to be writable and sound.
wire::Database openSoundDatabase(const std::filesystem::path& file);

} // namespace server
