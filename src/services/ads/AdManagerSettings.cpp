/*
 * Fills the manager's settings from a named table: identifiers for each known format, the preload
 * order and seven switches. Settings that it does not read, among them test mode and the memory
 * limits, keep their present values.
 */
#include "services/ads/AdManagerSettings.h"

#include "engine/core/Table.h"
#include "services/ads/AdFormat.h"

namespace kerbside::mediation {

void AdManagerSettings::LoadSettings(std::string_view assetName) {
    const Table table = Table::Load(assetName);
    for (const AdFormat& format : AllFormats()) {
        // Keyed by the name of the AdType, which can differ from the format's typeName.
        const Table units = table["adUnits"][EnumName(format.type)];
        adUnits[format.type] = {units["IDs"].Texts(), units["isIdAvailable"].Bool()};
    }
    // Emptied first so that a second load replaces the order instead of adding to it.
    adLoadPriority.clear();
    for (const Table& entry : table["adLoadPriority"].Items()) adLoadPriority.push_back(entry.Enum<AdLoadPriority>());

    isAutoReload = table["isAutoReload"].Bool();
    isInterstitialReloadAfterShow = table["isInterstitialReloadAfterShow"].Bool();
    isRewardedReloadAfterShow = table["isRewardedReloadAfterShow"].Bool();
    isAppOpenReloadAfterShow = table["isAppOpenReloadAfterShow"].Bool();
    isBannerBGEnable = table["isBannerBGEnable"].Bool();
    isMemoryThreshold = table["isMemoryThreshold"].Bool();
    isLowMemoryAnalytics = table["isLowMemoryAnalytics"].Bool();
}

}  // namespace kerbside::mediation
