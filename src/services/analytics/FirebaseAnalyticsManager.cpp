/*
 * Sends analytics events once the service is up, and starts the service when an event finds it
 * down. The public overloads turn their arguments into one event record for Send, which logs it
 * or, for most forms, queues it. Start-up runs a dependency check, whose success enables
 * collection, flushes the queue and schedules the ready event. It holds off while the
 * remote-configuration manager is starting, and hands its own success on to that manager.
 */
#include "services/analytics/FirebaseAnalyticsManager.h"

#include <algorithm>

#include "platform/Device.h"
#include "services/Quietly.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

using RemoteStatus = RemoteConfigManager_Firebase::InitilizeStatus;

constexpr Seconds sessionTimeout = 45min;
constexpr Seconds initializedEventDelay = 0.3s;

bool IsRemoteConfigStarting() {
    return RemoteConfigManager_Firebase::initilizeStatus == RemoteStatus::Initilizing;
}

}  // namespace

void FirebaseAnalyticsManager::OnCreate() {
    ClaimInstance();
}

void FirebaseAnalyticsManager::OnStart() {
    if (isAutoInitilized) Run(InitializeAfterDelay());
}

void FirebaseAnalyticsManager::OnDestroy() {
    // The status is static, so a component that is not the current instance must leave it alone.
    // Without the reset, a later wrapper would find Initilized and never start.
    if (Instance() == Ref(this)) initilizeStatus = InitilizeStatus::None;
}

Routine FirebaseAnalyticsManager::InitializeAfterDelay() {
    if (isStartingInitilizeDelay) co_await WaitReal(startingDelay);
    InitilizeFirebaseAnalytics();
}

void FirebaseAnalyticsManager::InitilizeFirebaseAnalytics() {
    // These returns leave the status as it was, so the next event that finds the wrapper not ready
    // tries again. A Failed status does not stop a new attempt either.
    if (IsRemoteConfigStarting() || !Device::IsOnline()) return;
    if (initilizeStatus == InitilizeStatus::Initilizing || initilizeStatus == InitilizeStatus::Initilized) return;
    ShowDebugLog("Initilizing...");
    // Set before the check is run, so that a result that arrives at once is not overwritten and a
    // second call in the meantime returns early.
    initilizeStatus = InitilizeStatus::Initilizing;
    // The check can outlast this component, so the callback holds a Ref and tests it before use.
    DependencyCheck::Get().Run([self = Ref(this)](DependencyCheck::Status status) {
        if (self) self->OnDependenciesChecked(status);
    });
}

void FirebaseAnalyticsManager::OnDependenciesChecked(DependencyCheck::Status status) {
    if (status != DependencyCheck::Status::Available) {
        ShowDebugLog("Failed to Initilized");
        initilizeStatus = InitilizeStatus::Failed;
        isInitialized = false;
        return;
    }
    FirebaseInitilizedSuccess();
    // One successful check serves both services, but a manager that is already up must not be set
    // up a second time.
    if (RemoteConfigManager_Firebase::initilizeStatus == RemoteStatus::Initilized) return;
    if (const auto remoteConfig = RemoteConfigManager_Firebase::Instance()) remoteConfig->FirebaseInitilizedSuccess();
}

void FirebaseAnalyticsManager::FirebaseInitilizedSuccess() {
    AnalyticsClient& client = AnalyticsClient::Get();
    client.SetCollectionEnabled(true);
    client.SetUserProperty(AnalyticsClient::signUpMethodProperty, "Google");
    client.SetSessionTimeout(sessionTimeout);
    isInitialized = true;
    ShowDebugLog("Initilized Successfull");
    initilizeStatus = InitilizeStatus::Initilized;
    SendPendingListEvent();
    Schedule(*this, &FirebaseAnalyticsManager::onFirebaseInitilizedEventWithDelay, initializedEventDelay);
}

void FirebaseAnalyticsManager::onFirebaseInitilizedEventWithDelay() {
    onFirebaseInitilizedEvent.Raise();
}

bool FirebaseAnalyticsManager::IsReady() const {
    // Having been initialized is not enough: if remote configuration starts later, events are held
    // back again until it is done.
    return isInitialized && !IsRemoteConfigStarting();
}

void FirebaseAnalyticsManager::SendAnalytics(std::string_view eventName) {
    Send({Form::Name, std::string(eventName)});
}

void FirebaseAnalyticsManager::SendAnalytics(std::string_view eventName, std::string parameterKey,
                                             std::string parameterValue) {
    Send({Form::OneParameter, std::string(eventName), {{std::move(parameterKey), std::move(parameterValue)}}});
}

void FirebaseAnalyticsManager::SendAnalytics(std::string_view eventName, const Dictionary& dataCollection) {
    Parameters texts;
    // Each value becomes text before queueing, so the number 3 is sent as "3".
    for (const AnalyticsParameter& entry : dataCollection) texts.push_back({entry.name, entry.ValueAsText()});
    Send({Form::Dictionary, std::string(eventName), std::move(texts)});
}

void FirebaseAnalyticsManager::SendAnalytics(std::string_view eventName, const Parameters& dataCollection) {
    Send({Form::ParameterArray, std::string(eventName), dataCollection});
}

void FirebaseAnalyticsManager::Send(AnalyticsEvent event) {
    const auto wrapper = Instance();
    if (!wrapper) return;
    Quietly([&] {
        if (wrapper->IsReady()) {
            wrapper->ShowDebugLog(Describe(event));
            AnalyticsClient::Get().LogEvent(event.name, event.parameters);
            // Events may have been queued after initialization, while remote configuration was
            // starting. No further success call need follow, so the next event that gets through
            // takes them along, after itself.
            wrapper->SendPendingListEvent();
        } else {
            if (event.form != Form::ParameterArray) wrapper->pendingEvents.push_back(std::move(event));
            wrapper->InitilizeFirebaseAnalytics();
        }
    });
}

void FirebaseAnalyticsManager::SendPendingListEvent() {
    // Groups follow the order of the Form enumerators, and the stable sort keeps arrival order
    // within a group. A dictionary event followed by the plain names A and B goes out as A, B,
    // dictionary.
    std::ranges::stable_sort(pendingEvents, {}, &AnalyticsEvent::form);
    auto next = pendingEvents.begin();
    Quietly([&] {
        for (; next != pendingEvents.end(); ++next) AnalyticsClient::Get().LogEvent(next->name, next->parameters);
    });
    // The iterator lives outside the lambda so that it still marks the progress if the loop is cut
    // short. If the third of five events fails, the first two are erased and three stay queued.
    pendingEvents.erase(pendingEvents.begin(), next);
}

std::string FirebaseAnalyticsManager::Describe(const AnalyticsEvent& event) {
    std::string text = "EventName: " + event.name;
    if (event.form == Form::ParameterArray) return text + "\nNo Parameter can be show due to Firebase.Param";
    for (const AnalyticsParameter& parameter : event.parameters) {
        text += fmt::format("\nParameterKey: {}, ParameterValue: {}", parameter.name, parameter.ValueAsText());
    }
    return text;
}

void FirebaseAnalyticsManager::ShowDebugLog(std::string_view message) const {
    if (isDebugLog) Log::Debug("<color=green>FirebaseAnalytics Log:</color> {}", message);
}

}  // namespace kerbside
