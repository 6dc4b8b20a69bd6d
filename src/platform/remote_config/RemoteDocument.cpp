/*
 * Flattens the top level of a JSON object into text: {"a": 5, "b": [1, 2], "c": null} gives a =
 * "5" and b = "[1,2]".
 */
#include "platform/remote_config/RemoteDocument.h"

#include <nlohmann/json.hpp>

#include "platform/JsonReader.h"

namespace kerbside {

RemoteConfigClient::Values ReadRemoteDocument(std::string_view text) {
    if (!JsonReader::IsWithinLimits(text)) Fail("The document is too long or too deeply nested");
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // also rejects.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) Fail("The document is not a JSON object");
    RemoteConfigClient::Values values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace kerbside
