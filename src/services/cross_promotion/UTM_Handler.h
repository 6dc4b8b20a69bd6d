#pragma once

#include "engine/core/Singleton.h"
#include "platform/analytics/AnalyticsClient.h"
#include "services/cross_promotion/CreativeDownloads.h"
#include "services/cross_promotion/CreativeScreen.h"
#include "services/cross_promotion/PreDefineData.h"

namespace kerbside::UTM {

class UTM_Class;

/// The persistent store of the publisher's creatives, from which the placements take theirs. It can also show one
/// full screen, in its children "interstitialUTM" and "videoUTM". It shares its object with a `UTM_Class`.
class UTM_Handler : public Singleton<UTM_Handler> {
public:
    enum class DebugType { Log, LogError, logWarning };
    enum class InterstitialType { StaticOnly, VideoThenStatic };
    enum class VideoPlayFor { Interstitial, RewardedVideo };

    PreDefineData scriptableObject;
    /// Free memory and free storage count as low at or below these, in MB.
    int memoryThreshold = 400;
    std::int64_t ROMThreshold = 800;
    /// What a generic placement prefers.
    bool prioritySet_video_then_static = true;
    /// How many videos are downloaded ahead.
    int maxRewardedVideoLimit = 2;
    int maxInterstitialVideoLimit = 3;

    // Creatives

    /// Downloads the reply's accepted creatives from that one on. An unknown type ends the work, and so does losing the
    /// network or running short of memory.
    void LoadAndAssignDataByRecursive(UTM_Obj_Class reply, std::size_t index);
    Shelf& ShelfOf(const CreativeKind& kind) { return shelves[kind.name]; }
    const Creatives& GetList(UTM_Type type) { return ShelfOf(CreativeKind::Of(type)).downloaded; }
    const Creatives& GetList(UTM_Video_Type type) { return ShelfOf(CreativeKind::Of(type)).downloaded; }
    void AddInterstitialFromInternalGame(TexturePtr interstitialSprite, std::string URL);
    /// As a rewarded video.
    void AddVideoFromInternalGame(std::filesystem::path localVideoPath, std::string URL);

    /// The second press on a full-screen video closes it, and uses it up unless it is the last of its kind.
    void VideoClicked(const CreativePtr& videoData, UTM_Video_Type videoType);
    /// Drops a file that turned out to be no video. A full-screen show of it ends as not shown.
    void VideoFailed(const CreativePtr& videoData, UTM_Video_Type videoType);

    // Full screen

    static bool IsUTMShowingFullScreenAd();
    bool IsInterstitualStaticLoaded() { return !GetList(UTM_Type::interstitial).empty(); }
    bool IsVideoLoaded(VideoPlayFor videoFor);
    bool IsInterstitialLoaded(InterstitialType type);

    /// A type outside the enumeration shows nothing and answers nothing.
    void ShowInterstitial(float timeScaleAfterAd, AfterAd actionAfterAd, InterstitialType type);
    void ShowInterstitialStatic(float timeScaleAfterAd, AfterAd actionAfterAd);
    void ShowInterstitialVideo(float timeScaleAfterAd, AfterAd actionAfterAd);
    void ShowRewardedVideo(float timeScaleAfterAd, AfterAd actionAfterAd);
    void CloseInterstitialStatic() { pictureScreen.Close(true); }
    void CloseInterstitial() { CloseInterstitialStatic(); }
    /// Closing a rewarded video grants its reward.
    void CloseVideo() { videoScreen.Close(true); }
    void GetReward() const;

    // Shared by the whole client

    static bool IsNoInternet();
    bool IsLowMemory() const;
    /// Reads `memoryAvailable`; false when the system does not report it.
    static bool LoadMemoryInfo();
    bool IsLowROM() const;
    /// Where the folder of videos is kept.
    static std::filesystem::path GetInternalStoragePath();
    /// In MB.
    static std::int64_t GetAvailableInternalStorageSpace();
    /// This app's code in referral links.
    std::string GetProjectAbbreviation() const;

    void ShowDebugLog(std::string_view msg, DebugType type = DebugType::Log) const;
    /// Whatever may not stand in an event's name is left out.
    void AnalyticsSent(std::string_view name) const;
    void AnalyticsSent(std::string_view name, const AnalyticsParameter& parameter) const;

private:
    void OnCreate() override;
    void OnDisable() override { downloads.Stop(); }

    const UTM_Class& Switches() const;
    void ShowVideo(UTM_Video_Type type, float timeScaleAfterAd, AfterAd actionAfterAd);
    void Replace(const CreativePtr& video, const CreativeKind& kind);

    /// In kB.
    static inline int memoryAvailable = 0;

    std::map<std::string_view, Shelf> shelves;
    CreativeDownloads downloads{*this};
    CreativeScreen::GameState beforeAd;
    CreativeScreen pictureScreen{*this, beforeAd, "interstitialUTM"};
    CreativeScreen videoScreen{*this, beforeAd, "videoUTM"};
};

}  // namespace kerbside::UTM
