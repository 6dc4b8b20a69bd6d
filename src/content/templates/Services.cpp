/*
 * Creates the service managers in one `Build`, the main-thread queue before all of them. Simple
 * managers get an object of their own from `AddManager`, which also reads their debug switch;
 * remote config and attribution then have more fields filled in. The ad manager and the
 * cross-promotion client come from templates, and the second network builds its own canvas.
 */
#include "content/templates/Services.h"

#include "content/templates/AdManager.h"
#include "content/templates/CrossPromotion.h"
#include "content/templates/SecondNetwork.h"
#include "platform/AppSettings.h"
#include "services/ads/MainThreadQueue.h"
#include "services/analytics/AdRevenueAnalytics.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/banner_holder/BannerHolder.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"
#include "services/review/InAppReviewManager.h"

namespace kerbside {
namespace {

/// A manager on an object of its own, with the debug switch of its group of settings.
template <class Manager>
Manager& AddManager(std::string name, const std::string& settingsGroup) {
    // The settings key is the group with ".debugLog" after it, so "review" reads
    // `review.debugLog`. The switch is set once the manager is already on its object.
    Manager& manager = Object::Create(std::move(name)).Add<Manager>();
    manager.isDebugLog = AppSettings::Bool(settingsGroup + ".debugLog");
    return manager;
}

void AddRemoteConfig() {
    auto& manager = AddManager<RemoteConfigManager_Firebase>("RemoteConfig", "remoteConfig");
    manager.scriptableObject = RemoteConfig_Scriptable::Load("remote-defaults.json");
    manager.isAutoInitilized = true;
    manager.isStartingDelay = true;
}

void AddAttribution() {
    // The returned reference lets the fields that only this manager has be set here, still inside
    // the caller's `Build`.
    auto& manager = AddManager<AppsFlyerManager>("Attribution", "attribution");
    manager.devKey = AppSettings::Text("attribution.developerKey");
    manager.storeName = AppSettings::Text("attribution.storeName");
    manager.isTestMode = AppSettings::Bool("attribution.testMode");
    manager.getConversionData = true;
}

}  // namespace

void CreateServices() {
    Build([] {
        MainThreadQueue::Bootstrap();
        AddRemoteConfig();
        AddManager<FirebaseAnalyticsManager>("Analytics", "analytics");
        AddManager<AdRevenueAnalytics>("AdRevenueAnalytics", "adRevenue");
        AddAttribution();
        AddManager<InAppReviewManager>("InAppReview", "review");
        Instantiate(BuildAdManager);
        AddSecondNetwork();
        Instantiate(BuildCrossPromotion);
        Object::Create("BannerHolder").Add<BannerHolder>();
    });
}

}  // namespace kerbside
