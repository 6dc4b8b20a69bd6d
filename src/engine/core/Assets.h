#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kerbside {

/// A file of the `assets` folder.
std::filesystem::path AssetPath(std::string_view name);
/// A file that the build made, such as a spoken line.
std::filesystem::path GeneratedPath(std::string_view name);
/// Throws, naming the file, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace kerbside
