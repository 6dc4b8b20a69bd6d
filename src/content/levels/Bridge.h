#pragma once

#include <string_view>

namespace kerbside {

class Path;
struct LevelSite;

inline constexpr std::string_view bridgeRoad = "S32^1.8 S20 S32^-1.8";

/// Puts walls and arches on a street in the shape of `bridgeRoad`, and a river under it.
void BuildBridge(LevelSite& site, const Path& street);

}  // namespace kerbside
