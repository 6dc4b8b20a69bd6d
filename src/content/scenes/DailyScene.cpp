/*
 * Builds the daily challenge from a table read once. The scene starts under the day sky and defers
 * its courses; filling one settles whether it is played at night, builds the street, then equips
 * it for the change of daylight.
 */
#include "content/scenes/DailyScene.h"

#include "content/kit/Skies.h"
#include "content/kit/street/DeferredContent.h"
#include "content/levels/LevelBuilder.h"
#include "content/templates/play/PlayRig.h"
#include "engine/core/Table.h"
#include "game/garage/BusProperties.h"
#include "game/level/PlayerBus.h"
#include "game/traffic/DayTimeManager.h"

namespace kerbside {
namespace {

// Takes the record by value: the night flag is written into a copy, and the shared course stays as
// it was read.
void FillCourse(Object& level, LevelRecord record) {
    // Has to come before the build, which receives the flag with the record.
    record.conditions.night = DayTimeManager::IsNightNext();
    BuildStreetLevel(level, record);
    auto& dayTime = level.Add<DayTimeManager>();
    dayTime.NightSky = skies::Night();
    dayTime.HeadLights = {playerBus::Properties().headLights};
}

}  // namespace

const std::vector<DailyCourse>& DailyCourses() {
    static const std::vector<DailyCourse> courses = [] {
        std::vector<DailyCourse> read;
        for (const Table& level : Table::Load("levels/daily.json")["levels"].Items()) {
            read.push_back({level["title"].Text(), LevelRecord::Read(level)});
        }
        return read;
    }();
    return courses;
}

void BuildDailyScene() {
    skies::ApplyInTown(skies::Day());
    const PlayRig rig = BuildPlayRig({.offersSkip = false});
    for (const DailyCourse& course : DailyCourses()) {
        DeferredContent::AddTo(*rig.levels, course.title,
                               [&course](Object& level) { FillCourse(level, course.record); });
    }
}

}  // namespace kerbside
