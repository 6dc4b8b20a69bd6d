#pragma once

#include "services/ads/AdFormat.h"
#include "services/ads/AdsManager_AdmobMediation.h"

namespace kerbside::mediation {

class RequestGate;

/// Base of the ad manager's members, with the ways in which they log, wait and come back to the main thread.
/// All of their state belongs to the main thread, and whatever they put off is dropped with the manager.
class AdPart {
public:
    explicit AdPart(AdParts& parts);
    AdPart(const AdPart&) = delete;
    AdPart& operator=(const AdPart&) = delete;

protected:
    using Action = std::function<void()>;

    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const {
        if (manager.isDebugLog) manager.ShowDebugLog(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// What the action throws is reported under the caller's name.
    void Attempt(std::string_view caller, const Action& action) const;

    // Begin the checks of a request. A refusal is logged under that name.
    RequestGate LoadGate(std::string_view name) const;
    RequestGate ShowGate(std::string_view name) const;

    /// In real time.
    void After(Seconds delay, Action action) const { manager.ActionsPerformWithDelay(std::move(action), delay); }
    /// Through the main-thread queue, which stands still while the game is suspended.
    void Queue(Action action) const;
    /// A callback for any thread. It runs the handler at the start of the next frame, also while the game is suspended.
    template <class Handler>
    auto OnMainThread(Handler handler) const {
        return [owner = Ref<Component>(manager), handler](const auto&... args) {
            Post(owner, [handler, args...] { handler(args...); });
        };
    }

    AdParts& parts;
    AdsManager_AdmobMediation& manager;

private:
    static void Post(Ref<Component> owner, Action action);
};

/// As log texts and remote defaults spell it.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace kerbside::mediation
