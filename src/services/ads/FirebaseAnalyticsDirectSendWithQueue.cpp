/*
 * Push appends to the queue and starts a delayed flush unless one is running, so events that
 * arrive during the delay or the sending share that flush.
 */
#include "services/ads/FirebaseAnalyticsDirectSendWithQueue.h"

#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside::mediation {

void FirebaseAnalyticsDirectSendWithQueue::Push(std::string eventName, std::vector<AnalyticsParameter> parameters) {
    queue.emplace_back(std::move(eventName), std::move(parameters));
    if (!flush.IsRunning()) flush = Run(SendEventsAfterDelay());
}

Routine FirebaseAnalyticsDirectSendWithQueue::SendEventsAfterDelay() {
    co_await WaitReal(delayToMergeEvent);
    // The queue is tested again after each frame, so late pushes still go out in this run while
    // the count allows.
    for (int count = 0; count < maxEventSend && !queue.empty(); ++count) {
        if (queue.front().second.empty()) {
            FirebaseAnalyticsManager::SendAnalytics(queue.front().first);
        } else {
            FirebaseAnalyticsManager::SendAnalytics(queue.front().first, queue.front().second);
        }
        queue.pop_front();
        co_await NextFrame();
    }
}

}  // namespace kerbside::mediation
