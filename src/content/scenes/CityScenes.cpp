/*
 * Reads the city's plan and numbered levels once, then builds a day or a night scene from the
 * records that match. A scene gets its sky and play rig first, then a deferred fill for each
 * matching level. Listing sorts the same records by the same night flag, so the lists agree with
 * what the scenes host.
 */
#include "content/scenes/CityScenes.h"

#include "content/city/CityLevelBuilder.h"
#include "content/city/MiniMap.h"
#include "content/kit/Skies.h"
#include "content/kit/street/DeferredContent.h"
#include "content/templates/play/PlayRig.h"
#include "engine/core/Scenes.h"
#include "engine/core/Table.h"
#include "game/level/LevelData.h"

namespace kerbside {
namespace {

/// Closer than on the open road, since there is so much more to draw.
constexpr float fogStart = 75, fogEnd = 175;

struct City {
    CityPlan plan;
    /// By their numbers.
    std::map<int, CityLevelRecord> levels;
};

// Loaded on the first call and kept until the program ends, so the deferred fills can hold
// pointers to its records. The plan is read first because reading a level needs it. If a number
// occurs twice, emplace keeps the first record.
const City& TheCity() {
    static const City city = [] {
        const Table table = Table::Load("levels/city.json");
        City loaded{CityPlan::Read(table)};
        for (const Table& level : NumberedLevels(table)) {
            loaded.levels.emplace(level["level"].Int(), CityLevelRecord::Read(level, loaded.plan));
        }
        return loaded;
    }();
    return city;
}

void FillLevel(Object& level, const CityLevelRecord& record) {
    BuildCityLevel(level, TheCity().plan, record);
    // Replaces the sky that the scene set when it was built.
    if (record.sunset) skies::ApplyInTown(skies::Sunset(), fogStart, fogEnd);
}

void BuildScene(bool night) {
    skies::ApplyInTown(night ? skies::Night() : skies::Day(), fogStart, fogEnd);
    const PlayRig rig = BuildPlayRig({.lifeIcons = 3});
    miniMap::AddDisplay(*rig.root, *rig.miniMapSlot);
    for (const auto& [number, record] : TheCity().levels) {
        if (record.conditions.night != night) continue;
        DeferredContent::AddTo(*rig.levels, fmt::format("Level {}", number),
                               [record = &record](Object& level) { FillLevel(level, *record); });
    }
}

}  // namespace

void RegisterCityScenes() {
    Scenes::Register("CityDay", [] { BuildScene(false); });
    Scenes::Register("CityNight", [] { BuildScene(true); });
}

void ListCityLevels(LevelData& data) {
    for (const auto& [number, record] : TheCity().levels) {
        (record.conditions.night ? data.trafficNightLevels : data.trafficDayLevels).push_back(number);
    }
}

}  // namespace kerbside
