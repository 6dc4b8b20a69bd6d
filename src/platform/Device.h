#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Current.h"

namespace kerbside {

/// What the phone says about itself and about this application. The platform owns it. It starts as an Android phone
/// with the host's own figures, and any of them may be changed: `Device::Get().memoryMb = 2048`.
class Device : public Current<Device> {
public:
    enum class System { Android, IPhone, Desktop };

    System system = System::Android;
    std::string operatingSystem = "Android OS 13 / API-33";
    int memoryMb = 0;
    int processorCount = 0;
    int processorFrequencyMhz = 0;
    std::filesystem::path memoryReport = "/proc/meminfo";
    /// Stands in for the memory report's figure when set.
    std::optional<int> fixedAvailableMemoryKb;
    bool isReachable = true;
    /// How often the phone has vibrated.
    int vibrations = 0;

    std::string applicationVersion;
    std::string applicationIdentifier = "com.kerbside.game";
    std::string productName = "Kerbside";

    Device();

    /// Whether any network can be reached.
    static bool IsOnline() { return Get().isReachable; }
    static void Vibrate() { ++Get().vibrations; }
    /// Read anew on each call. Empty when the memory report is missing or does not give the figure.
    static std::optional<int> AvailableMemoryKb();
};

}  // namespace kerbside
