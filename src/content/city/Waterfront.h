#pragma once

namespace kerbside {

struct LevelSite;

/// The Z of the water's edge. All that lies south of it is sea.
inline constexpr float shoreline = -32;

/// The beach along the city's southern street, the sea, and a sight at the end of each street that leads there.
void BuildWaterfront(LevelSite& site);

}  // namespace kerbside
