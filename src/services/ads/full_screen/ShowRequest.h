#pragma once

#include <string>

#include "engine/core/Time.h"
#include "services/ads/AdVocabulary.h"

namespace kerbside::mediation {

/// What the caller of any full-screen show asks for.
struct ShowRequest {
    AfterAd actionAfterAd;
    std::string specificID;
    Seconds loadingAdBGTimer = -1s;
    bool showAdBreak = false;
};

/// Calls the action if there is one.
inline void Tell(const AfterAd& action, bool outcome) {
    if (action) action(outcome);
}

}  // namespace kerbside::mediation
