/*
 * Compares free memory, read in KB, with a threshold in MB; IsLowMemory answers false at once on
 * an iPhone or while the manager's memory switch is off. One table ties each remote key to the
 * settings it drives: AddRemoteDefaults offers the current values as defaults, and
 * CheckMemoryThreshold overwrites them with the remote ones.
 */
#include "services/ads/MemoryGate.h"

#include <limits>

#include "platform/Device.h"
#include "services/ads/AdParts.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside::mediation {
namespace {

using Settings = AdManagerSettings;

constexpr int kbPerMb = 1024;
/// How much more a format's heavier kind needs than its lighter one.
constexpr int heavyKindMargin = 100;

struct RemoteThreshold {
    std::string_view key;
    int Settings::*field;
    /// Takes the same value.
    int Settings::*twin = nullptr;
    // Takes the value plus heavyKindMargin: a remote 300 stores 400 here.
    int Settings::*heavyKind = nullptr;
};

constexpr RemoteThreshold remoteThresholds[] = {
    {"InitilizationMemoryThreshold", &Settings::NoInitilizationBelow},
    {"BannerMemoryThreshold", &Settings::NoSmallBannerBelow, &Settings::NoNativeBelow},
    {"InterstitialMemoryThreshold", &Settings::NoAnyInterstitialBelow, &Settings::NoAppOpenBelow,
     &Settings::NoInterstitialStaticAbove},
    {"RewardedMemoryThreshold", &Settings::NoAnyRewardedBelow, nullptr, &Settings::NoRewardedInterstitialAbove},
};

std::string MemoryBucket(std::optional<int> availableKb, bool isLow) {
    constexpr int step = 50;
    constexpr int highest = 500;
    if (!availableKb) return "defaultValue";
    // Rounds up to the next multiple of 50 MB: 120000 KB is 117 MB, which gives 150, while exactly
    // 150 MB gives 200.
    const int ceiling = (*availableKb / kbPerMb / step + 1) * step;
    return isLow && ceiling <= highest ? fmt::format("less than {}", ceiling) : "greater than 500";
}

}  // namespace

bool MemoryGate::IsLowMemory(int threshold) const {
    if (Device::Get().system == Device::System::IPhone || !manager.isMemoryThreshold) return false;
    if (manager.isLowMemoryAnalytics) return LowMemoryAndEventSend(threshold);
    return IsTooLittle(Device::AvailableMemoryKb(), threshold);
}

// A direct call skips the iPhone and memory switch checks of IsLowMemory, so it can answer true
// where that one would not.
bool MemoryGate::LowMemoryAndEventSend(int threshold) const {
    const std::optional<int> memoryAvailable = Device::AvailableMemoryKb();
    const bool isLow = IsTooLittle(memoryAvailable, threshold);
    if (manager.isLowMemoryAnalytics) {
        parts.reporting.SendAnalytics("MemoryInfo", {{"lowMemory", MemoryBucket(memoryAvailable, isLow)}});
    }
    return isLow;
}

bool MemoryGate::IsTooLittle(std::optional<int> availableKb, int threshold) const {
    // The division drops the fraction and the limit itself counts as too little: with a threshold
    // of 200, anything below 201 MB is refused. A threshold of -1 stands for the manager's general
    // one.
    return availableKb && *availableKb / kbPerMb <= (threshold == -1 ? manager.memoryThreshHold : threshold);
}

void MemoryGate::AddRemoteDefaults() const {
    if (!manager.isMemoryThreshold) return;
    for (const RemoteThreshold& threshold : remoteThresholds) {
        AddRemoteDefault(threshold.key, std::to_string(manager.*threshold.field));
    }
}

void MemoryGate::CheckMemoryThreshold() {
    if (!manager.isMemoryThreshold || !manager.isMemoryThresholdRemoteConfig) return;
    for (const RemoteThreshold& threshold : remoteThresholds) {
        // With no remote value, the field and those that follow it keep what they had.
        if (!HasRemoteValue(threshold.key)) continue;
        // Capped so that adding the margin below cannot overflow an int.
        const int value = std::min(RemoteInt(threshold.key), std::numeric_limits<int>::max() - heavyKindMargin);
        manager.*threshold.field = value;
        if (threshold.twin) manager.*threshold.twin = value;
        if (threshold.heavyKind) manager.*threshold.heavyKind = value + heavyKindMargin;
    }
}

}  // namespace kerbside::mediation
