/*
 * Turns the tables of a level file into `LevelRecord`s and rejects levels that could not be built.
 * `LoadAll` checks the numbering and passes each table to `Read`, which has `ReadAlong` parse the
 * route and options and check them, and then adds the districts. The layout check uses the same
 * room sizes as the code that builds the two ends.
 */
#include "content/levels/LevelRecord.h"

#include "content/kit/street/Roads.h"
#include "content/kit/street/SitePlan.h"
#include "content/levels/Ends.h"
#include "content/levels/Features.h"
#include "content/templates/people/Stops.h"
#include "engine/core/Table.h"

namespace kerbside {
namespace {

constexpr float streetWidth = 2 * (roads::halfWidth + roads::pavementWidth);
/// Between the centre lines of two parts of a route.
constexpr float clearance = 2 * streetWidth;

Course ReadCourse(const Table& route, std::string_view words, const Pose& start) {
    try {
        return Course::Parse(words, start);
    } catch (const std::runtime_error& error) {
        // Reports a parsing error against the route's own entry. `Reject` must not return, as
        // there is no course to hand back.
        route.Reject(error.what());
    }
}

/// The same text gives the same scenery on every machine.
std::uint64_t SeedOf(std::string_view text) {
    std::uint64_t seed = 0;
    // Unsigned arithmetic wraps on overflow, and `unsigned char` gives the same value whether or
    // not plain `char` is signed. "ab" gives 97 * 131 + 98 = 12805.
    for (const unsigned char letter : text) seed = seed * 131 + letter;
    return seed;
}

void CheckLayout(const LevelRecord& record, const Table& route) {
    const Path& path = record.course.path;
    if (const std::optional<float> crossing = path.FirstCrossing(clearance)) {
        route.Reject(fmt::format("the route runs into itself after {:.0f} m", *crossing));
    }
    SitePlan streets;
    // Claimed before the ends are tested, so that each end's room is compared with the whole
    // route.
    streets.Claim(path, streetWidth);
    const auto fits = [&](const Pose& end, const Rect& room) {
        // A room is measured from the end, looking outwards, and is moved to its centre for the
        // test. For a finish in a street it spans 1 to 88 m ahead, so the centre is 44.5 m out;
        // starting at 1 m keeps it off the route's own last street.
        return streets.IsFree(Moved(end, {room.Center().x, 0, room.Center().y}), room.Size());
    };
    // The path's first pose looks along the route, so it is turned round to look out of the start.
    if (!fits(Turned(path.At(0), 180), RoomForStart(record))) route.Reject("the route runs over its start");
    if (!fits(path.End(), RoomForFinish(record))) route.Reject("the route runs over its finish");
}

void CheckPassengers(const LevelRecord& record, const Table& route) {
    const int stops = record.course.Count(*FindFeature("pickup"));
    // Counts every stop as full, because the number of people waiting is only drawn when the level
    // is built.
    if (stops * mostPeopleAtAStop > mostPassengers) route.Reject("more passengers than a bus has seats");
    if (stops == 0 && record.finish == Finish::dropOff) route.Reject("nobody is picked up before the drop-off");
}

}  // namespace

LevelRecord LevelRecord::Read(const Table& table) {
    LevelRecord record = ReadAlong(table, table["route"].Text(), {});
    for (const Table& district : table["districts"].Items()) record.districts.push_back(district.Enum<District>());
    // `ZoningOf` picks a district by index for each place, so the list may not be empty.
    if (record.districts.empty()) table["districts"].Reject("expected at least one district");
    return record;
}

// Leaves `districts` empty for the caller to fill. `words` may differ from the table's own route
// text, which still decides the seed.
LevelRecord LevelRecord::ReadAlong(const Table& table, std::string_view words, const Pose& start) {
    const Table route = table["route"];
    LevelRecord record{
        .course = ReadCourse(route, words, start),
        .finish = table["finish"].Enum<Finish>(),
        .startsInReverse = table.BoolOr("startsInReverse", false),
        .conedBends = table.BoolOr("conedBends", false),
        .conditions = {.night = table.BoolOr("night", false), .snow = table.BoolOr("snow", false)},
        .rain = table.BoolOr("rain", false),
        .sunset = table.BoolOr("sunset", false),
        .seed = SeedOf(route.Text()) + table.IntOr("seed", 0),
    };
    if (record.conditions.snow && record.rain) table["rain"].Reject("snow and rain cannot fall at once");
    if (table.Has("gap")) record.gap = table["gap"].Float(3.4f, 5);
    // Needs the finish and `startsInReverse` already read, since they decide how much room the
    // ends take.
    CheckLayout(record, route);
    CheckPassengers(record, route);
    return record;
}

std::vector<LevelRecord> LevelRecord::LoadAll(std::string_view assetName) {
    std::vector<LevelRecord> records;
    for (const Table& table : NumberedLevels(Table::Load(assetName))) records.push_back(Read(table));
    return records;
}

std::vector<Table> NumberedLevels(const Table& table) {
    std::vector<Table> levels = table["levels"].Items();
    int place = 0;
    for (const Table& level : levels) {
        // Numbers must run from 1 without gaps or repeats: a third entry marked 4 is rejected with
        // "expected 3". An empty list passes.
        if (level["level"].Int() != ++place) level["level"].Reject(fmt::format("expected {}", place));
    }
    return levels;
}

}  // namespace kerbside
