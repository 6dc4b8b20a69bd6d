/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace kerbside {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kerbside test XXXXXX";
    // mkdtemp replaces the six X in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) Fail("Cannot make the folder {}", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view content) const {
    std::ofstream(path / name, std::ios::binary) << content;
}

}  // namespace kerbside
