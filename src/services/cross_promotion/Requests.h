#pragma once

#include "engine/core/Routine.h"
#include "platform/http/Http.h"

namespace kerbside::UTM {

/// Whether the request failed before any server answered.
bool IsConnectionError(const HttpResponse& response);

/// Sends a request and leaves the answer in `response`, which belongs to the routine that awaits this one.
Routine Send(HttpRequest request, HttpResponse& response);
/// The same, but tries up to five more times after a connection error. `eventOfEachTry` may be empty.
Routine SendWithRetries(HttpRequest request, Seconds delay, std::string_view eventOfEachTry, HttpResponse& response);

}  // namespace kerbside::UTM
