#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "platform/http/Http.h"

namespace kerbside::UTM {

/// Whether the request failed before any server answered.
bool IsConnectionError(const HttpResponse& response);

/// Sends a request and leaves the answer in `response`, which the routine shares with its caller, so that neither
/// can be left holding a dangling one.
Routine Send(HttpRequest request, std::shared_ptr<HttpResponse> response);
/// The same, but tries up to five more times after a connection error. `eventOfEachTry` may be empty.
Routine SendWithRetries(HttpRequest request, Seconds delay, std::string_view eventOfEachTry,
                        std::shared_ptr<HttpResponse> response);

}  // namespace kerbside::UTM
