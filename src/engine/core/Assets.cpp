/*
 * Finds the program's folders from where its binary lies, so the working directory does not
 * matter, and reads whole files into strings.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

/// The folder that holds `bin`, and beside it `assets` and `generated`.
const std::filesystem::path& InstallFolder() {
    // For a binary at `/x/bin/game` the two steps up give `/x`. The link is read once, on first
    // use.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

}  // namespace

std::filesystem::path AssetPath(std::string_view name) {
    return InstallFolder() / "assets" / name;
}

std::filesystem::path GeneratedPath(std::string_view name) {
    return InstallFolder() / "generated" / name;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("cannot read {}", path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

}  // namespace kerbside
