/*
 * Makes a uniquely named folder under the system's temporary path and resolves the names it reads
 * and writes against it.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace support {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvado-test-XXXXXX";
    // mkdtemp puts the chosen name over the six X in place, so the pattern must be writable and is
    // the path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure without throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(location, ignored);
}

void TemporaryFolder::write(const std::filesystem::path& name, std::string_view bytes) const {
    std::filesystem::create_directories((location / name).parent_path());
    std::ofstream(location / name) << bytes;
}

std::string TemporaryFolder::read(const std::filesystem::path& name) const {
    std::ifstream file(location / name);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace support
