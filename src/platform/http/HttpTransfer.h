#pragma once

#include <stop_token>

#include "platform/http/Http.h"

namespace kerbside {

/// Carries out one request on the calling thread. It returns soon after being asked to stop.
HttpResponse RunHttpTransfer(const HttpRequest& request, const std::stop_token& stop);

}  // namespace kerbside
