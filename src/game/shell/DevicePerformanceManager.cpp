/*
 * Sorts a device into one of three tiers and sets the graphics quality to match. Memory, cores and
 * clock speed decide, or the system's version number on an iPhone. OnCreate publishes the instance
 * and then stores the detected tier, which the static helpers read from there. With ManualTesting
 * on, the tier already stored is applied instead.
 */
#include "game/shell/DevicePerformanceManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/EnumName.h"
#include "engine/render/RenderSettings.h"
#include "platform/Device.h"

namespace kerbside {
namespace {

using PerformanceLevel = DevicePerformanceManager::PerformanceLevel;
using enum DevicePerformanceManager::PerformanceLevel;

// One weak figure is enough for LowEnd. With 3072 MB and 4 cores, 2400 MHz gives MidEnd and 2300
// MHz LowEnd. With 6144 MB at 2000 MHz, 8 cores give HighEnd and 6 cores MidEnd.
PerformanceLevel TierOfHardware(int memoryMb, int cores, int megahertz) {
    if (memoryMb <= 2048 || cores <= 2 || megahertz < 1200) return LowEnd;
    if (memoryMb <= 4096) return cores >= 4 && megahertz >= 2400 ? MidEnd : LowEnd;
    return (cores >= 6 && megahertz >= 2200) || (cores >= 8 && megahertz >= 2000) ? HighEnd : MidEnd;
}

std::optional<int> FirstNumberIn(std::string_view text) {
    // Without a digit the search gives npos, which the minimum turns into the whole length;
    // parsing the empty rest then fails and no number is returned. "ios 15.4" gives 15, since
    // parsing stops at the point.
    text.remove_prefix(std::min(text.find_first_of("0123456789"), text.size()));
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}

PerformanceLevel SetQuality(PerformanceLevel tier) {
    RenderSettings::Get().SetQualityLevel(static_cast<int>(tier));
    return tier;
}

/// A failed detection is logged here, where it is known what was being found out, and still reaches the caller.
template <class Detection>
PerformanceLevel Logged(Detection&& detect) {
    try {
        return detect();
    } catch (const std::exception& error) {
        Log::Error("DevicePerformanceManager: {}", error.what());
        throw;
    }
}

}  // namespace

// Detected as the manager is made rather than at its start, so that an `EnableMode` enabled with the scene already
// sees the device's tier.
void DevicePerformanceManager::OnCreate() {
    Instance = this;
    CurrentPerformanceLevel = DetectPerformanceLevel();
    Log::Debug("DevicePerformanceManager: CurrentPerformanceLevel: {}", EnumName(CurrentPerformanceLevel));
}

PerformanceLevel DevicePerformanceManager::DetectPerformanceLevel() {
    return Logged([&] {
        if (ManualTesting) return SetQuality(CurrentPerformanceLevel);
        const Device& device = Device::Get();
        if (device.system == Device::System::IPhone) return ApplyIOSSettings();
        Log::Debug("DevicePerformanceManager: ramInMB: {}, cpuCores:{}, cpuFrequency:{}", device.memoryMb,
                   device.processorCount, device.processorFrequencyMhz);
        return SetQuality(TierOfHardware(device.memoryMb, device.processorCount, device.processorFrequencyMhz));
    });
}

PerformanceLevel DevicePerformanceManager::ApplyIOSSettings() {
    return Logged([] {
        std::string system = Device::Get().operatingSystem;
        // Lowercased so that the search for "ipad" below matches any spelling. The letter is taken
        // as unsigned because std::tolower is undefined for negative values.
        std::ranges::transform(system, system.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const std::optional<int> version = FirstNumberIn(system);
        if (!version) return MidEnd;
        if (system.find("ipad") != std::string::npos) return SetQuality(MidEnd);
        // Versions 12 and up are HighEnd, 8 to 11 MidEnd, and 7 and below LowEnd.
        return SetQuality(*version > 11 ? HighEnd : *version < 8 ? LowEnd : MidEnd);
    });
}

}  // namespace kerbside
