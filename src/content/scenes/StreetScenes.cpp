/*
 * Builds the day and night scenes of the easy and hard levels, driven by one table of scenes.
 * Registering and listing walk that table, and both the scene builder and the listing ask LevelsOf
 * which records belong to a scene, so numbers and contents match. Records are loaded once per file
 * and shared by pointer.
 */
#include "content/scenes/StreetScenes.h"

#include "content/kit/Skies.h"
#include "content/kit/street/DeferredContent.h"
#include "content/levels/LevelBuilder.h"
#include "content/templates/play/PlayRig.h"
#include "engine/core/Scenes.h"
#include "engine/render/RenderSettings.h"
#include "game/level/LevelData.h"

namespace kerbside {
namespace {

// The pointers to members say where a scene's results go: the list takes its level numbers, the
// map their details.
struct StreetScene {
    const char* name;
    const char* table;
    bool night;
    std::vector<int> LevelData::*list;
    std::map<int, LevelData::Street> LevelData::*levels;
};

// Day and night of one difficulty share a file and a details map. Their numbers don't collide
// there, because both count through the same file.
constexpr std::array streetScenes{
    StreetScene{"DayLevelsEasy", "levels/easy.json", false, &LevelData::EasyDayLevels, &LevelData::easy},
    StreetScene{"NightLevelsEasy", "levels/easy.json", true, &LevelData::EasyNightLevels, &LevelData::easy},
    StreetScene{"DayLevelsHard", "levels/hard.json", false, &LevelData::HardDayLevels, &LevelData::hard},
    StreetScene{"NightLevelsHard", "levels/hard.json", true, &LevelData::HardNightLevels, &LevelData::hard},
};

/// The levels that a scene hosts, by their numbers.
std::map<int, const LevelRecord*> LevelsOf(const StreetScene& scene) {
    // Keeps the loaded records for the program's life. Entries of a map don't move when others are
    // added, and the vectors aren't changed, so the pointers handed out stay valid.
    static std::map<std::string, std::vector<LevelRecord>> tables;
    if (!tables.contains(scene.table)) tables.emplace(scene.table, LevelRecord::LoadAll(scene.table));
    std::map<int, const LevelRecord*> levels;
    int number = 0;
    for (const LevelRecord& record : tables.at(scene.table)) {
        // Counts before the filter, from 1. If a file holds day, night, day, the day scene hosts
        // levels 1 and 3 and the night scene level 2.
        ++number;
        if (record.conditions.night == scene.night) levels.emplace(number, &record);
    }
    return levels;
}

void FillLevel(Object& level, const LevelRecord& record) {
    BuildStreetLevel(level, record);
    // Neither the night nor a storm that the level controller has already brought on gives way.
    if (RenderSettings::Get().sky != skies::Day()) return;
    if (record.conditions.snow) skies::ApplyInTown(skies::Snowy());
    // Applied last, so sunset wins over snow if a record has both.
    if (record.sunset) skies::ApplyInTown(skies::Sunset());
}

void BuildScene(const StreetScene& scene) {
    skies::ApplyInTown(scene.night ? skies::Night() : skies::Day());
    const PlayRig rig = BuildPlayRig();
    for (const auto& [number, record] : LevelsOf(scene)) {
        // Copies the pointer, since the map it comes from is gone after the loop.
        DeferredContent::AddTo(*rig.levels, fmt::format("Level {}", number),
                               [record = record](Object& level) { FillLevel(level, *record); });
    }
}

}  // namespace

void RegisterStreetScenes() {
    for (const StreetScene& scene : streetScenes) Scenes::Register(scene.name, [&scene] { BuildScene(scene); });
}

void ListStreetLevels(LevelData& data) {
    for (const StreetScene& scene : streetScenes) {
        for (const auto& [number, record] : LevelsOf(scene)) {
            (data.*scene.list).push_back(number);
            (data.*scene.levels)[number] = {
                .snow = record->conditions.snow, .rain = record->rain, .startsInReverse = record->startsInReverse};
        }
    }
}

}  // namespace kerbside
