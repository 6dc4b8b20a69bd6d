/*
 * Keeps the shelves of creatives by kind, starts and closes the two full-screen shows, and offers
 * logging, analytics and device checks to the rest of the client. Placements take from the
 * shelves, and a video that is used up or broken leaves its shelf while a replacement is
 * requested. A show hands its callback and time scale to one of the screens. Logging and analytics
 * obey the switches of the `UTM_Class` on the same object, so that component must be there.
 */
#include "services/cross_promotion/UTM_Handler.h"

#include <algorithm>

#include "engine/core/Catalog.h"
#include "engine/core/LowMemory.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/cross_promotion/CrossPromitionVideoAD.h"
#include "services/cross_promotion/UTM_Class.h"

namespace kerbside::UTM {
namespace {

constexpr std::string_view projectCodeKey = "Abbrivation";

Variables HouseValues(std::string title, std::string link) {
    return {.title = std::move(title), .file = "Default_File", .link = std::move(link), .duration = 5};
}

// Keeps ASCII letters, digits and underscores: "Icon Ad-1_MainMenu" becomes "IconAd1_MainMenu".
// The comparison with 'z' drops letters beyond ASCII that a locale might accept, and the unsigned
// type keeps `isalnum` defined for such bytes.
std::string EventName(std::string_view text) {
    std::string name(text);
    std::erase_if(name, [](unsigned char letter) { return letter != '_' && (letter > 'z' || !std::isalnum(letter)); });
    return name;
}

}  // namespace

void UTM_Handler::OnCreate() {
    ClaimInstance();
    lowMemoryWarning.Connect(*this, Catalog::UnloadUnused);
}

void UTM_Handler::LoadAndAssignDataByRecursive(UTM_Obj_Class reply, std::size_t index) {
    downloads.Start(std::move(reply), index);
}

// Goes straight onto the shelf, without the test against the game's spaces, and takes its turn
// with the downloaded pictures.
void UTM_Handler::AddInterstitialFromInternalGame(TexturePtr interstitialSprite, std::string URL) {
    const Creative picture{HouseValues("Default_Interstitial", std::move(URL)), std::move(interstitialSprite), {}};
    ShelfOf(CreativeKind::Of(UTM_Type::interstitial)).downloaded.push_back(std::make_shared<Creative>(picture));
}

void UTM_Handler::AddVideoFromInternalGame(std::filesystem::path localVideoPath, std::string URL) {
    const Creative video{HouseValues("Default_Video", std::move(URL)), nullptr, std::move(localVideoPath)};
    ShelfOf(CreativeKind::Of(UTM_Video_Type::rewardedvideo)).downloaded.push_back(std::make_shared<Creative>(video));
}

void UTM_Handler::VideoClicked(const CreativePtr& videoData, UTM_Video_Type videoType) {
    const CreativeKind& kind = CreativeKind::Of(videoType);
    if (!kind.isFullScreen) return;
    Shelf& shelf = ShelfOf(kind);
    // The first press only leaves a mark and returns; a later press finds the mark and goes on to
    // close the video.
    if (std::ranges::count(shelf.forDeletion, videoData) == 0) return shelf.forDeletion.push_back(videoData);
    // The last video stays on the shelf, so there is still one to show.
    if (shelf.downloaded.size() > 1) Replace(videoData, kind);
    CloseVideo();
}

void UTM_Handler::VideoFailed(const CreativePtr& videoData, UTM_Video_Type videoType) {
    const CreativeKind& kind = CreativeKind::Of(videoType);
    // Unlike a press, this drops the video even when it is the last one, since a broken file is of
    // no use.
    Replace(videoData, kind);
    if (kind.isFullScreen) videoScreen.Close(false);
}

// Creatives are compared by pointer, so only this very one goes. It must leave both lists, or a
// mark for a video no longer on the shelf would remain. One replacement of the same kind is then
// requested.
void UTM_Handler::Replace(const CreativePtr& video, const CreativeKind& kind) {
    Shelf& shelf = ShelfOf(kind);
    std::erase(shelf.downloaded, video);
    std::erase(shelf.forDeletion, video);
    downloads.DownloadVideoOnDemand(kind);
}

bool UTM_Handler::IsUTMShowingFullScreenAd() {
    return AdsManager_AdmobMediation::isUTMShowingFullScreenAd;
}

bool UTM_Handler::IsVideoLoaded(VideoPlayFor videoFor) {
    switch (videoFor) {
        case VideoPlayFor::Interstitial: return !GetList(UTM_Video_Type::interstitialvideo).empty();
        case VideoPlayFor::RewardedVideo: return !GetList(UTM_Video_Type::rewardedvideo).empty();
    }
    return false;
}

bool UTM_Handler::IsInterstitialLoaded(InterstitialType type) {
    switch (type) {
        case InterstitialType::StaticOnly: return IsInterstitualStaticLoaded();
        case InterstitialType::VideoThenStatic:
            return IsVideoLoaded(VideoPlayFor::Interstitial) || IsInterstitualStaticLoaded();
    }
    return false;
}

void UTM_Handler::ShowInterstitial(float timeScaleAfterAd, AfterAd actionAfterAd, InterstitialType type) {
    // Checked first, because the last branch below would otherwise answer the callback for such a
    // value.
    if (type != InterstitialType::StaticOnly && type != InterstitialType::VideoThenStatic) return;
    if (type == InterstitialType::VideoThenStatic && IsVideoLoaded(VideoPlayFor::Interstitial)) {
        ShowInterstitialVideo(timeScaleAfterAd, std::move(actionAfterAd));
    } else if (IsInterstitualStaticLoaded()) {
        ShowInterstitialStatic(timeScaleAfterAd, std::move(actionAfterAd));
    } else {
        // With nothing to show, the caller still gets its answer and the game its time scale. The
        // callback runs first, so the scale given here overrides one that it sets.
        if (actionAfterAd) actionAfterAd(false);
        Time::SetScale(timeScaleAfterAd);
    }
}

void UTM_Handler::ShowInterstitialStatic(float timeScaleAfterAd, AfterAd actionAfterAd) {
    pictureScreen.Show(CreativeKind::Of(UTM_Type::interstitial), timeScaleAfterAd, std::move(actionAfterAd));
}

void UTM_Handler::ShowInterstitialVideo(float timeScaleAfterAd, AfterAd actionAfterAd) {
    ShowVideo(UTM_Video_Type::interstitialvideo, timeScaleAfterAd, std::move(actionAfterAd));
}

void UTM_Handler::ShowRewardedVideo(float timeScaleAfterAd, AfterAd actionAfterAd) {
    ShowVideo(UTM_Video_Type::rewardedvideo, timeScaleAfterAd, std::move(actionAfterAd));
}

// Both full-screen video kinds share one screen object, so its component has to be told the kind
// before it is shown.
void UTM_Handler::ShowVideo(UTM_Video_Type type, float timeScaleAfterAd, AfterAd actionAfterAd) {
    if (!GetList(type).empty()) {
        // A video that is still open starts over as the new kind, with that kind's countdown.
        videoScreen.ScreenObject().SetActive(false);
        videoScreen.ScreenObject().Get<CrossPromitionVideoAD>()->videoType = type;
    }
    videoScreen.Show(CreativeKind::Of(type), timeScaleAfterAd, std::move(actionAfterAd));
}

void UTM_Handler::GetReward() const {
    ShowDebugLog("GetReward");
    AdsManager_AdmobMediation::Instance()->GetReward(true);
}

bool UTM_Handler::IsNoInternet() {
    return !Device::IsOnline();
}

bool UTM_Handler::IsLowMemory() const {
    if (Device::Get().system == Device::System::IPhone) return false;
    // The reading must come first, as it fills `memoryAvailable`. The division gives whole MB,
    // rounded down: with a threshold of 400, 410623 kB counts as low and 410624 kB does not. If
    // the system reports nothing, memory does not count as low.
    return LoadMemoryInfo() && memoryAvailable / 1024 <= memoryThreshold;
}

bool UTM_Handler::LoadMemoryInfo() {
    const std::optional<int> kilobytes = Device::AvailableMemoryKb();
    // When nothing is reported, the previous figure is kept.
    if (kilobytes) memoryAvailable = *kilobytes;
    return kilobytes.has_value();
}

bool UTM_Handler::IsLowROM() const {
    return Device::Get().system == Device::System::Android && GetAvailableInternalStorageSpace() <= ROMThreshold;
}

std::filesystem::path UTM_Handler::GetInternalStoragePath() {
    return Platform::DataFolder();
}

// Passing an `error_code` keeps `space` from throwing. The shift by 20 bits turns bytes into whole
// MB: 838860800 becomes 800, which still counts as low at the default threshold.
std::int64_t UTM_Handler::GetAvailableInternalStorageSpace() {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::space(GetInternalStoragePath(), error).available;
    // A figure that cannot be read counts as no room, so that no video is written to a store that may be full.
    return error ? 0 : static_cast<std::int64_t>(bytes >> 20);
}

std::string UTM_Handler::GetProjectAbbreviation() const {
    // The code is worked out once and then kept in the preferences, so a later change to the table
    // does not reach a device that has stored one. An app missing from the table uses its product
    // name.
    if (!Preferences::Has(projectCodeKey)) {
        const auto& codes = scriptableObject.projectCodes;
        const auto code = codes.find(Device::Get().applicationIdentifier);
        Preferences::SetString(projectCodeKey, code != codes.end() ? code->second : Device::Get().productName);
    }
    return Preferences::GetString(projectCodeKey);
}

void UTM_Handler::ShowDebugLog(std::string_view msg, DebugType type) const {
    if (!Switches().debugLog) return;
    // Indexed by `DebugType`, so the order must follow that enumeration: log, error, warning.
    constexpr std::array levels{Log::Level::Debug, Log::Level::Error, Log::Level::Warning};
    Log::Write(levels.at(static_cast<std::size_t>(type)), fmt::format("<color=blue> UTM Log :</color> {}", msg));
}

void UTM_Handler::AnalyticsSent(std::string_view name) const {
    if (!Switches().sendAnalytics) return;
    const std::string event = EventName(name);
    // Shows up only if `debugLog` is on as well, since `ShowDebugLog` tests that switch itself.
    if (Switches().debugAnalytics) ShowDebugLog("Analytics:" + event);
    FirebaseAnalyticsManager::SendAnalytics(event);
}

void UTM_Handler::AnalyticsSent(std::string_view name, const AnalyticsParameter& parameter) const {
    if (!Switches().sendAnalytics) return;
    // The event's name is cleaned here, but the parameter is passed on as given.
    const std::string event = EventName(name);
    if (Switches().debugAnalytics) {
        ShowDebugLog(fmt::format("Analytics:{}_parameter_{}:{}", event, parameter.name, parameter.ValueAsText()));
    }
    FirebaseAnalyticsManager::SendAnalytics(event, FirebaseAnalyticsManager::Dictionary{parameter});
}

// Looked up on each call, so a switch changed during play takes effect at once.
const UTM_Class& UTM_Handler::Switches() const {
    return *Owner().Get<UTM_Class>();
}

}  // namespace kerbside::UTM
