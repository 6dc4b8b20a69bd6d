/*
 * Takes the ad network from a cold start to its first loaded ads. StartingFunctionality waits,
 * then CheckInitialization tests the status, the connection and the memory before InitializeAds
 * sends the request. The answer arrives in OnInitialized on the main thread, which sets the status
 * and schedules the consent form, the preloads and the watchdog at staggered delays. The status in
 * the manager keeps CheckInitialization from sending a second request while one is under way. The
 * caller's action waits in pendingAction until the answer comes.
 */
#include "services/ads/AdStartUp.h"

#include "platform/Device.h"
#include "platform/ads/ConsentClient.h"
#include "services/ads/AdParts.h"

namespace kerbside::mediation {
namespace {

constexpr Seconds shortestStartingDelay = 1s;
// From the moment the network is ready.
constexpr Seconds consentDelay = 0.2s;
constexpr Seconds preloadDelay = 0.5s;
constexpr Seconds watchdogDelay = 5s;

// With all ten default formats switched on, the last load starts 0.1 + 9 × 2 = 18.1 s after
// LoadInitialAds.
constexpr Seconds firstLoadDelay = 0.1s;
constexpr Seconds loadInterval = 2s;

// RewardedInterstitial and CustomBanner are left out, so they are preloaded here only if the
// configured list names them.
std::vector<AdLoadPriority> DefaultPriority() {
    using enum AdLoadPriority;
    return {AppOpen,     SmallBanner,    Native,      NativeFullScreen, Interstitial, InterstitialStatic,
            LargeBanner, AdaptiveBanner, SmartBanner, Rewarded};
}

}  // namespace

Routine AdStartUp::StartingFunctionality() {
    co_await NextFrame();
    co_await NextFrame();
    // Has to precede the initialization below, so that the first loads already use the sample IDs.
    if (manager.isTestMode) parts.identifiers.UseSampleIDs();
    if (manager.isAutoInitilize) {
        if (manager.isStartingInitilizeDelay) {
            // The floor is written back to the setting: 0.3 s becomes 1 s, while 4 s stays.
            manager.startingDelay = std::max(manager.startingDelay, shortestStartingDelay);
        }
        co_await WaitReal(manager.isStartingInitilizeDelay ? manager.startingDelay : shortestStartingDelay);
        CheckInitialization({});
    }
    if (HasRemoteValue(StallSupervisor::remoteKey)) parts.supervisor.ANRHandlerThreadStart();
}

// Returns the status from before the call, so the call that starts the network still returns
// false. The action is kept only when this call starts the network; if the result is true, the
// caller has to do the work itself. A failed start counts as idle and can be tried again.
bool AdStartUp::CheckInitialization(Action actionAfterInitilize) {
    const InitilizeStatus status = manager.initilizeStatus;
    const bool isIdle = status == InitilizeStatus::None || status == InitilizeStatus::Failed;
    if (isIdle && manager.IsInternetConnection() && !manager.IsLowMemory(manager.NoInitilizationBelow)) {
        InitializeAds(std::move(actionAfterInitilize));
    }
    return status == InitilizeStatus::Initilized;
}

void AdStartUp::InitializeAds(Action actionAfterInitilize) {
    manager.initilizeStatus = InitilizeStatus::Initilizing;
    pendingAction = std::move(actionAfterInitilize);
    Attempt("InitializeAds", [this] {
        if (Device::Get().system == Device::System::IPhone) AdNetwork::Get().SetPausesAppInBackground(true);
        parts.reporting.SendAnalytics(EventName::Ad_Initilization, ParameterValue::AdRequestSend);
        AdNetwork::Get().Initialize(OnMainThread(std::bind_front(&AdStartUp::OnInitialized, this)));
    });
}

void AdStartUp::OnInitialized(const std::optional<AdNetwork::AdapterStatus>& adapters) {
    // Emptying the field first means an action runs at most once. After a failure it is dropped,
    // and a retry brings its own.
    const Action action = std::exchange(pendingAction, {});
    manager.initilizeStatus = adapters ? InitilizeStatus::Initilized : InitilizeStatus::Failed;
    parts.reporting.SendAnalytics(EventName::Ad_Initilization,
                                  adapters ? ParameterValue::AdRequestSuccess : ParameterValue::AdRequestFail);
    if (!adapters) return;

    for (const auto& [name, isReady] : *adapters)
        Trace("Adapter: {} {}", name, isReady ? "initialized." : "not ready.");
    Trace("Google Mobile Ads Initilized.");
    After(consentDelay, [this] { ShowUserConsent(); });
    // LoadInitialAds only schedules its loads, the first 0.1 s ahead, so the action runs before
    // they begin.
    After(preloadDelay, [this, action] {
        LoadInitialAds();
        if (action) action();
    });
    manager.Run(StartWatchdogLater());
}

Routine AdStartUp::StartWatchdogLater() {
    co_await Wait(watchdogDelay);
    parts.supervisor.ANRHandlerThreadStart();
}

void AdStartUp::LoadInitialAds() {
    if (manager.adLoadPriority.empty()) manager.adLoadPriority = DefaultPriority();
    Seconds delay = firstLoadDelay;
    for (const AdLoadPriority entry : manager.adLoadPriority) {
        // Each entry bears the name of its ad type.
        const AdFormat& format = FormatOf(ParseEnum<AdType>(EnumName(entry)).value());
        // A missing switch counts as off. A skipped entry takes no time slot: if only AppOpen and
        // Native are on, they load at 0.1 s and 2.1 s.
        if (!RemoteSwitch(format.loadSwitch).value_or(false)) continue;
        // The format is held by reference, so what FormatOf returns has to outlive the delay.
        After(delay, [this, &format] { Preload(format); });
        delay += loadInterval;
    }
}

// The format's name selects the loader. The three enumerations share no member name, so at most
// one branch applies, and a name found in none loads nothing.
void AdStartUp::Preload(const AdFormat& format) {
    if (const auto banner = ParseEnum<BannerType>(format.typeName)) parts.banners.Preload(*banner);
    if (const auto native = ParseEnum<NativeAdName>(format.typeName)) parts.nativeRecords.Load(*native);
    if (const auto kind = ParseEnum<AdvertisementType>(format.typeName)) parts.fullScreenLoads.Load(*kind);
}

// The steps are built in reverse because each captures its successor. They run as update, load,
// show, and an error or an unmet condition ends the chain.
void AdStartUp::ShowUserConsent() {
    Trace("User Consent : Request Send");
    const Action showForm = [this] {
        if (ConsentClient::Get().IsConsentRequired()) ConsentClient::Get().ShowForm(ConsentStep("OnShowForm", [] {}));
    };
    const Action loadForm = [this, showForm] {
        ConsentClient& consent = ConsentClient::Get();
        if (consent.IsFormAvailable()) consent.LoadForm(ConsentStep("OnLoadConsentForm", showForm));
    };
    ConsentClient::Get().UpdateInformation({.isUnderAgeOfConsent = false,
                                            .debugGeography = ConsentClient::DebugGeography::EEA,
                                            .testDeviceHashedIds = manager.GDPR_Testing_Device_Hash_ID},
                                           ConsentStep("OnConsentInfoUpdate", loadForm));
}

// An empty error text means success. The step's name is kept as a view, so it must outlive the
// callback; the callers pass string literals.
std::function<void(const std::string&)> AdStartUp::ConsentStep(std::string_view step, Action next) {
    return OnMainThread([this, step, next](const std::string& error) {
        if (!error.empty()) return Trace("User Consent : {} Error :{}", step, error);
        next();
    });
}

void AdStartUp::ShowAdInspector() {
    AdNetwork::Get().OpenAdInspector(OnMainThread([this](const std::string& error) {
        if (!error.empty()) Trace("Failed to Show Ad Inspector. error :{}", error);
    }));
}

}  // namespace kerbside::mediation
