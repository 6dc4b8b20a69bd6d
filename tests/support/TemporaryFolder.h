#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kerbside {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(std::string_view name) const { return path / name; }
    void Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path path;
};

}  // namespace kerbside
