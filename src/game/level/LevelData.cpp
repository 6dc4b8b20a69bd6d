/*
 * Fetches the level table from the catalog and answers questions about it. A missing table is an
 * error, but a missing level number is not: it yields a default entry, with no weather and nothing
 * special.
 */
#include "game/level/LevelData.h"

#include "engine/core/Catalog.h"
#include "engine/core/Log.h"
#include "game/menu/Modes.h"

namespace kerbside {
namespace {

template <class Level>
Level Find(const std::map<int, Level>& levels, int number) {
    const auto found = levels.find(number);
    return found == levels.end() ? Level{} : found->second;
}

}  // namespace

std::shared_ptr<const LevelData> LevelData::Get() {
    std::shared_ptr<const LevelData> data = Catalog::Load<LevelData>(path);
    if (!data) Fail("the table \"{}\" is missing", path);
    return data;
}

int LevelData::CountOf(Modes mode) const {
    switch (mode) {
        case Modes::easy: return static_cast<int>(easy.size());
        case Modes::hard: return static_cast<int>(hard.size());
        // Traffic has no map of its own, so its levels are counted from the scene lists: 12 by day
        // and 8 by night make 20. A number in both lists would count twice.
        case Modes::traffic: return static_cast<int>(trafficDayLevels.size() + trafficNightLevels.size());
        case Modes::offroad: return static_cast<int>(offroad.size());
        case Modes::dailyChallenge: return dailyLevels;
        case Modes::userCreative:
        case Modes::randomMaps: return 0;
    }
    // A mode without a case ends here and throws, rather than passing for one with 0 levels.
    Fail("unknown mode {}", static_cast<int>(mode));
}

LevelData::Street LevelData::EasyLevel(int number) const {
    return Find(easy, number);
}

LevelData::Street LevelData::HardLevel(int number) const {
    return Find(hard, number);
}

LevelData::Trail LevelData::OffRoadLevel(int number) const {
    return Find(offroad, number);
}

}  // namespace kerbside
