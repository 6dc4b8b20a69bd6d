#pragma once

#include <string_view>

#include "platform/remote_config/RemoteConfigClient.h"

namespace kerbside {

/// Reads a fetched remote-configuration document, one JSON object, into values by key. A value that is itself a
/// document counts as its JSON text, and a null is left out, so that the key keeps its default. Throws when the text
/// is malformed, is not an object, or is too long or too deeply nested.
RemoteConfigClient::Values ReadRemoteDocument(std::string_view text);

}  // namespace kerbside
