#pragma once

#include <string>

namespace kerbside {

/// How seasoned the player is, in the two coarse measures that ad events carry.
struct UserBuckets {
    /// "S1" to "S5" for the first five launches, then "SA".
    std::string sessionCount = "S1";
    /// "D" and the whole days since installation, by UTC dates.
    std::string retention = "D0";

    /// Counts this launch in the preferences and gives its buckets.
    static UserBuckets CountLaunch();
};

}  // namespace kerbside
