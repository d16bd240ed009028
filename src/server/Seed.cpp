/*
 * Reads one section of a JSON file, found from the folder of the running program through Linux's
 * /proc and not from the working directory.
 */
#include "server/Seed.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace server {

const wire::Setting<std::string> seedFile{"seedFile", "assets/tables/social/ServerSeed.json"};

engine::Json readSeed(std::string_view section) {
    // An absolute setting replaces the program's folder.
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / seedFile.get();
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();

    try {
        return engine::Json::parse(text.str())[section];
    } catch (const engine::JsonError& error) {
        engine::log::warning("The seed file cannot be read: " + path.string() + ": " + error.what());
        // A file that does not parse costs a warning and yields null, and the server goes on.
        return {};
    }
}

} // namespace server
