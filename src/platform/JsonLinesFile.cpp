/*
 * Turns each object into one line and appends it, opening and closing the file for each line. A
 * failed write is cut back to the size measured beforehand.
 */
#include "platform/JsonLinesFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace kerbside {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path(std::move(path)), maxBytes(maxBytes) {}

void JsonLinesFile::Append(const nlohmann::ordered_json& object) {
    // Invalid UTF-8 is replaced, since the default handler would throw.
    const bool isWritten = TryAppend(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (!isWritten && !isFailing) Log::Warning("Cannot write to {}", path.string());
    isFailing = !isWritten;
}

bool JsonLinesFile::TryAppend(const std::string& line) const {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) size = 0;
    // An empty file takes a line of any length. With a limit of 100, 95 bytes and a line of 10
    // begin a new file, while 90 and 10 still fit.
    if (size > 0 && size + line.size() > maxBytes) {
        std::filesystem::rename(path, path.string() + ".1", error);
        if (error) return false;
        size = 0;
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line;
    file.close();
    // Half a line would spoil the next one too.
    if (file.fail()) std::filesystem::resize_file(path, size, error);
    return !file.fail();
}

}  // namespace kerbside
