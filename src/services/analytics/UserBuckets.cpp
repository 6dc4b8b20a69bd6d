/*
 * Keeps a launch label and the installation date in the preferences, and derives the player's
 * buckets from them. CountLaunch advances the label and stores it on every call, so it must run
 * once per launch.
 */
#include "services/analytics/UserBuckets.h"

#include <algorithm>
#include <array>

#include "engine/core/Calendar.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

using std::chrono::days;

constexpr const char* sessionKey = "sessionCountAdRevenue";
constexpr const char* installKey = "InstallDate";
constexpr std::array<std::string_view, 6> sessionBuckets{"S1", "S2", "S3", "S4", "S5", "SA"};

// A missing or unknown label starts again at "S1", "S5" leads to "SA", and "SA" stays. The last
// label is tested before found[1] is read, which would then lie past the array.
std::string NextSessionBucket(std::string_view last) {
    const auto found = std::ranges::find(sessionBuckets, last);
    if (found == sessionBuckets.end()) return std::string(sessionBuckets.front());
    return std::string(last == sessionBuckets.back() ? last : found[1]);
}

/// Midnight at the start of today's UTC date. The virtual clock has no time zone.
DateTime UtcToday() {
    if (Time::IsVirtual()) return std::chrono::floor<days>(Time::LocalNow());
    return DateTime(std::chrono::floor<days>(std::chrono::system_clock::now().time_since_epoch()));
}

}  // namespace

UserBuckets UserBuckets::CountLaunch() {
    UserBuckets buckets{.sessionCount = NextSessionBucket(Preferences::GetString(sessionKey))};
    Preferences::SetString(sessionKey, buckets.sessionCount);

    if (!Preferences::Has(installKey)) {
        const std::string midnight = FormatDateTime(UtcToday());
        Preferences::SetString(installKey, midnight.substr(0, midnight.find('T')));
    } else if (const auto installed = ParseDateTime(Preferences::GetString(installKey) + "T00:00:00")) {
        // Both dates are midnights, so 10 March to 12 March gives "D2" at any hour. A stored date
        // that does not parse leaves "D0".
        buckets.retention = fmt::format("D{}", std::chrono::floor<days>(UtcToday() - *installed).count());
    }
    return buckets;
}

}  // namespace kerbside
