#pragma once

// The second network's enumerations. Their members' names appear in analytics events.

#include <functional>

namespace kerbside::secondNetwork {

enum class MemoryThreshold { _NoThreshold, _512MB, _1024MB, _1536MB, _2048MB, _3072MB, _4096MB };
enum class InitilizeStatus { None, Initilizing, Initilized, Failed };
enum class RequestStatus { None, Sending, Loaded, Failed };
enum class AdLoadPriority { SmallBanner = 1, LargeBanner, Interstitial, Rewarded, AppOpen };

enum class EventName {
    Ad_Initilization_Bigo,
    Ad_SmallBanner_Bigo,
    Ad_LargeBanner_Bigo,
    Ad_Interstitial_Bigo,
    Ad_RewardedVideo_Bigo,
    Ad_RewardedInterstitial_Bigo,
    Ad_AppOpen_Bigo,
};
enum class ParameterKey { myParameter, ECPM };
enum class ParameterValue { AdRequestSend, AdRequestSuccess, AdRequestFail, AdShow, AdComplete };

enum class BannerType { SmallBannerType, LargeBannerType };
enum class BannerPosition { TopCenter, Centered, BottomCenter };

using Action = std::function<void()>;
/// Tells the caller of a show how it ended: true after an ad (for a reward video, after the reward). May be empty.
using AfterAd = std::function<void(bool)>;

}  // namespace kerbside::secondNetwork
