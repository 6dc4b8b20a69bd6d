#include "platform/Device.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <thread>

namespace kerbside {
namespace {

/// For a host that does not say how fast it is.
constexpr int assumedFrequencyMhz = 2400;

/// The first number on the first line that has the label, which is given in lower case and without spaces.
std::optional<int> ReadFigure(const std::filesystem::path& report, std::string_view label) {
    std::ifstream file(report);
    for (std::string line; std::getline(file, line);) {
        std::erase(line, ' ');
        for (char& letter : line) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        const std::size_t digits = line.find_first_of("0123456789");
        if (line.find(label) == std::string::npos || digits == std::string::npos) continue;
        // A figure that is too large to parse leaves this in place.
        int figure = std::numeric_limits<int>::max();
        std::from_chars(line.data() + digits, line.data() + line.size(), figure);
        return figure;
    }
    return std::nullopt;
}

int HostFrequencyMhz() {
    if (const auto khz = ReadFigure("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "")) return *khz / 1000;
    return ReadFigure("/proc/cpuinfo", "cpumhz").value_or(assumedFrequencyMhz);
}

}  // namespace

Device::Device()
    : memoryMb(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024))),
      processorCount(static_cast<int>(std::thread::hardware_concurrency())),
      processorFrequencyMhz(HostFrequencyMhz()),
      applicationVersion(KERBSIDE_VERSION) {}

std::optional<int> Device::AvailableMemoryKb() {
    const Device& device = Get();
    if (device.fixedAvailableMemoryKb) return device.fixedAvailableMemoryKb;
    return ReadFigure(device.memoryReport, "memavailable");
}

}  // namespace kerbside
