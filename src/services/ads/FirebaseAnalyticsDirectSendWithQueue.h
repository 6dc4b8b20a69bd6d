#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "platform/analytics/AnalyticsClient.h"

namespace kerbside::mediation {

/// Gathers the ad manager's events and sends them one a frame, so that a burst never stalls the game. It lives on the
/// manager's object, and goes on while the manager is disabled.
class FirebaseAnalyticsDirectSendWithQueue : public Component {
public:
    static constexpr Seconds delayToMergeEvent = 2.5s;
    /// What one flush leaves waits for the next push.
    static constexpr int maxEventSend = 20;

    void Push(std::string eventName, std::vector<AnalyticsParameter> parameters);

private:
    Routine SendEventsAfterDelay();

    std::deque<std::pair<std::string, std::vector<AnalyticsParameter>>> queue;
    RoutineHandle flush;
};

}  // namespace kerbside::mediation
