#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "platform/analytics/AnalyticsClient.h"
#include "services/analytics/AdContextNames.h"
#include "services/analytics/AdvertisementID.h"
#include "services/analytics/UserBuckets.h"

namespace kerbside {

/// The persistent record of where in the game each type of ad is shown. It adds that context to every ad event, and
/// picks the ad-unit identifiers that remote documents tie to it. The static operations do nothing when there is none.
class AdRevenueAnalytics : public Singleton<AdRevenueAnalytics> {
public:
    using AdType = kerbside::AdType;
    using ButtonName = kerbside::ButtonName;
    using ModeName = kerbside::ModeName;
    using ScreenName = kerbside::ScreenName;
    enum class Status { ShowCall = 1, Showing = 2, NotDefine = 1000 };
    /// Each member's name is the event's.
    enum class AdRevenueEventType { Ad_Rev_General, Ad_Rev_Progression, User_Progression };

    struct KeyValuePair {
        std::string key;
        std::string value;
    };
    using Extras = std::vector<KeyValuePair>;
    using AdIDs = std::vector<std::string>;

    static constexpr double noRevenue = -1;
    static constexpr std::string_view adManagerName = "AdsManager_AdmobMediation";

    /// Hands the ad manager every identifier of a document that it passed in and that was accepted.
    static inline Event<const AdIDs&, AdType> adIDsReceived;

    bool isDebugLog = false;
    bool isUniqueIDsOnly = true;

    /// Records where an ad of this type is about to be shown, and sends the progression event.
    static void SetData(AdType adType, ScreenName screenName, ButtonName buttonName = ButtonName::NotDefine);
    static void SetData(ModeName modeName);
    static void SetData(int levelNumber);
    static void SetData(ModeName modeName, int levelNumber);
    static void ResetData_ModeAndLevels();
    static ScreenName GetScreenName(AdType adType);
    static ButtonName GetButtonName(AdType adType);

    static void SendRevenueAnalytics(AdType adType, AdRevenueEventType eventType, const Extras& list, double revenue,
                                     Status status);
    static void SendUserProgressionAnalytics(ScreenName screenName, ButtonName buttonName, const Extras& list);
    static void SendAnalytic(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters);

    /// Adds a remote document of context entries to the table. One that is faulty in any way is ignored whole.
    static void ReceiveAdsDataFromJSON(std::string_view result, AdType adType,
                                       std::string_view scriptName = adManagerName);
    /// The identifiers of the first entry that accepts the context recorded for this ad type.
    static std::optional<AdIDs> GetAdIDsList(AdType adType);
    /// The same for the context that is the argument's first entry.
    static std::optional<AdIDs> GetAdIDsRegardingJSONData(const AdvertisementID& current);

    static ScreenName GetScreenNameFromString(std::string_view name);
    static ButtonName GetButtonNameFromString(std::string_view name);
    static ModeName GetModeNameFromString(std::string_view name);
    /// Prefixes a text that does not begin with a letter, as the analytics service demands.
    static std::string ValidateString(std::string_view input);
    void ShowDebugLog(std::string_view message) const;

private:
    struct DataScreenAndAdType {
        ScreenName screenName = ScreenName::NotDefine;
        ButtonName buttonName = ButtonName::NotDefine;
    };
    class Report;

    static constexpr int noLevel = -1;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ReadRemoteSwitch();
    static DataScreenAndAdType RecordOf(AdType adType);
    ReceivedData ContextOf(AdType adType) const;
    void AddGameContext(Report& report, const Extras& list) const;
    void LogMatchingIDs(AdType adType) const;
    void Accept(AdvertisementID document, std::string_view scriptName, std::string debugText);

    std::map<AdType, DataScreenAndAdType> dataScreenAndAdTypes;
    ModeName mode = ModeName::NotDefine;
    int level = noLevel;
    UserBuckets buckets;
    std::vector<AdvertisementID> DataList;
};

}  // namespace kerbside
