#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "platform/DependencyCheck.h"
#include "platform/analytics/AnalyticsClient.h"

namespace kerbside {

/// The persistent wrapper through which analytics events are sent. It brings the service up, and keeps the events that
/// come before that. Sending never fails for the caller, and does nothing when there is no wrapper.
class FirebaseAnalyticsManager : public Singleton<FirebaseAnalyticsManager> {
public:
    enum class InitilizeStatus { None, Initilizing, Initilized, Failed };

    /// Parameters that keep their type: `Parameters{{"Mode", "easy"}, {"Level", 3}}`.
    using Parameters = std::vector<AnalyticsParameter>;
    /// Parameters that are all sent as text: `Dictionary{{"Mode", "easy"}, {"Level", 3}}`.
    struct Dictionary : Parameters {
        using Parameters::Parameters;
    };

    static inline InitilizeStatus initilizeStatus = InitilizeStatus::None;

    bool isAutoInitilized = true;
    bool isStartingInitilizeDelay = true;
    Seconds startingDelay = 0.1s;
    bool isDebugLog = false;

    /// Raised 0.3 s after the service became ready.
    Event<> onFirebaseInitilizedEvent;

    // Until the wrapper is ready these wait, and then go out grouped by form, in this order.
    static void SendAnalytics(std::string_view eventName);
    static void SendAnalytics(std::string_view eventName, std::string parameterKey, std::string parameterValue);
    static void SendAnalytics(std::string_view eventName, const Dictionary& dataCollection);
    /// This form does not wait: it is lost while the wrapper is not ready.
    static void SendAnalytics(std::string_view eventName, const Parameters& dataCollection);

    void InitilizeFirebaseAnalytics();
    /// Goes on after a successful dependency check, this wrapper's or the remote-configuration manager's.
    void FirebaseInitilizedSuccess();
    bool IsFirebaseInitialized() const { return isInitialized; }
    void ShowDebugLog(std::string_view message) const;

private:
    enum class Form { Name, OneParameter, Dictionary, ParameterArray };
    struct AnalyticsEvent {
        Form form;
        std::string name;
        Parameters parameters;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void Send(AnalyticsEvent event);
    static std::string Describe(const AnalyticsEvent& event);
    Routine InitializeAfterDelay();
    void OnDependenciesChecked(DependencyCheck::Status status);
    bool IsReady() const;
    void SendPendingListEvent();
    void onFirebaseInitilizedEventWithDelay();

    std::vector<AnalyticsEvent> pendingEvents;
    bool isInitialized = false;
};

}  // namespace kerbside
