#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace kerbside {

/// An embedded service's record of what it was asked to do: one JSON object a line. When the file is full it becomes
/// "<name>.1", replacing the one before, and a new one begins.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t defaultMaxBytes = 4 << 20;

    explicit JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes = defaultMaxBytes);

    /// A line that cannot be written whole is dropped, with one warning until writing works again.
    void Append(const nlohmann::ordered_json& object);

private:
    bool TryAppend(const std::string& line) const;

    std::filesystem::path path;
    std::uintmax_t maxBytes;
    bool isFailing = false;
};

}  // namespace kerbside
