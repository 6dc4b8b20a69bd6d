/*
 * Fills the second network's settings from a table and, in test mode, puts the test units in place
 * of the identifiers. LoadSettings has to run before SetIDs, because it overwrites the same
 * identifiers.
 */
#include "services/second_network/SecondNetworkSettings.h"

#include "engine/core/Screen.h"
#include "engine/core/Table.h"

namespace kerbside::secondNetwork {
namespace {

constexpr const char* APP_ID_Testing = "10182906";
constexpr const char* BANNER_ID_Testing = "10182906-10156618";
constexpr const char* BANNER_LARGE_ID_Testing = "10182906-10151323";
constexpr const char* INTERSTITIAL_ID_Testing = "10182906-10158798";
constexpr const char* REWARD_VIDEO_ID__Testing = "10182906-10001431";
constexpr const char* SPLASH_LANDSCAPE_ID_Testing = "10182906-10077205";
constexpr const char* SPLASH_VERTICAL_HALF_ID_Testing = "10182906-10090598";

}  // namespace

// The test, debug-log and analytics flags and the memory limits are not read here and keep the
// values they had.
void SecondNetworkSettings::LoadSettings(std::string_view assetName) {
    const Table table = Table::Load(assetName);
    // The pairs hold references, so the loop below writes straight into the members although the
    // array is const.
    const std::pair<std::string_view, std::string&> identifiers[] = {
        {"AppID", AppID},           {"BannerID", BannerID},   {"MRecID", MRecID}, {"InterstitialID", InterstitialID},
        {"RewardedID", RewardedID}, {"AppOpenID", AppOpenID},
    };
    for (const auto& [field, identifier] : identifiers) identifier = table[field].Text();

    const std::pair<std::string_view, bool&> switches[] = {
        {"isBanner", isBanner},
        {"isMRec", isMRec},
        {"isInterstitial", isInterstitial},
        {"isRewarded", isRewarded},
        {"isAppOpen", isAppOpen},
        {"isAutoInitilize", isAutoInitilize},
        {"isAutoReload", isAutoReload},
        {"isInterstitialReloadAfterShow", isInterstitialReloadAfterShow},
        {"isRewardedReloadAfterShow", isRewardedReloadAfterShow},
        {"isAppOpenReloadAfterShow", isAppOpenReloadAfterShow},
        {"isMemoryThreshold", isMemoryThreshold},
        {"isBannerBG", isBannerBG},
    };
    for (const auto& [field, isOn] : switches) isOn = table[field].Bool();

    delayTime = Seconds(table["delayTime"].Float());
    // Without this a second read would append to the first order and preload formats twice.
    adLoadPriority.clear();
    for (const Table& entry : table.ItemsOf("adLoadPriority")) adLoadPriority.push_back(entry.Enum<AdLoadPriority>());
}

void SecondNetworkSettings::SetIDs() {
    if (!isTestMode) return;
    AppID = APP_ID_Testing;
    BannerID = BANNER_ID_Testing;
    MRecID = BANNER_LARGE_ID_Testing;
    InterstitialID = INTERSTITIAL_ID_Testing;
    RewardedID = REWARD_VIDEO_ID__Testing;
    // The unit follows the screen's shape at the time of the call: 1920 by 1080 takes the
    // landscape one, while a tall or square screen takes the vertical one.
    AppOpenID = Screen::Size().x > Screen::Size().y ? SPLASH_LANDSCAPE_ID_Testing : SPLASH_VERTICAL_HALF_ID_Testing;
}

}  // namespace kerbside::secondNetwork
