/*
 * Reads a level's route and checks that it can be driven through the city. The route is walked
 * street by street over the grid and at the same time written out as the words of a Course, so
 * both describe the same way. Read then adds the road beyond the city or a short straight, parses
 * the whole and checks the ending.
 */
#include "content/city/CityLevelRecord.h"

#include <algorithm>
#include <sstream>

#include "content/city/CityPlan.h"
#include "engine/core/Table.h"

namespace kerbside {
namespace {

using grid::Street;

/// The same for every level, so that the city stays the same place.
constexpr std::uint64_t scenerySeed = 7;
/// Between the last junction and a finish in the city.
constexpr const char* roomToStraighten = "S10";

/// A road leads out of the city from each junction of its edge, but not at a corner or towards the sea.
bool IsGate(const Street& outwards) {
    // Turning left and right from the way in must both stay in the city, which rules out corners:
    // coming in westwards at {4, 0}, left leads to {4, -1}.
    return outwards.heading != grid::Heading::south && !grid::Contains(outwards.To()) &&
           outwards.Reversed().After(grid::Turn::left).IsInCity() &&
           outwards.Reversed().After(grid::Turn::right).IsInCity();
}

/// Follows the route through the grid, and spells it out in the words of a `Course`.
std::string TraceRoute(const Table& route, const CityPlan& plan, std::vector<Street>& streets) {
    const std::string plainStreet = fmt::format("S{}", grid::streetLength);
    // The three parts have to add up to streetLength, or the junctions after a stop would miss the
    // grid.
    constexpr const char* streetWithStop = "S10 pickup S12";

    std::string words;
    std::string street = fmt::format("S{}", CityLevelRecord::approach);
    std::istringstream stream(route.Text());
    for (std::string word; stream >> word;) {
        if (!grid::Contains(streets.back().To())) route.Reject("the route goes on after leaving the city");
        if (word == "pickup") {
            // Only an untouched street compares equal, so a stop on the approach and a second stop
            // in one street are refused as well.
            if (street != plainStreet || plan.HasCrossing(streets.back())) route.Reject("there is no room for a stop");
            street = streetWithStop;
            continue;
        }
        constexpr std::array turns{std::pair{"left", grid::Turn::left}, std::pair{"cross", grid::Turn::cross},
                                   std::pair{"right", grid::Turn::right}};
        const auto turn = std::ranges::find_if(turns, [&](const auto& entry) { return word == entry.first; });
        if (turn == turns.end()) route.Reject(fmt::format("unknown word \"{}\"", word));
        streets.push_back(streets.back().After(turn->second));
        // A street's words are held back until its junction, as a stop may still change them:
        // "right pickup left" becomes "S24 right S10 pickup S12 left".
        words += fmt::format("{} {} ", std::exchange(street, plainStreet), word);
    }
    // Catches a stop with no junction after it, and also an empty route, where street is still the
    // approach.
    if (street != plainStreet) route.Reject("expected a junction at the end");
    return words;
}

void CheckEnding(const CityLevelRecord& record, const Table& table, const CityPlan& plan) {
    const Street& last = record.streets.back();
    if (last.IsInCity()) {
        const bool isAtKerb = record.finish == Finish::kerb || record.finish == Finish::dropOff;
        if (!isAtKerb || plan.HasCrossing(last)) table["finish"].Reject("there is no room for it in that street");
        if (table.Has("road")) table["road"].Reject("the route does not leave the city");
    } else if (!IsGate(last)) {
        table["route"].Reject("no road leaves the city there");
    }
}

}  // namespace

CityLevelRecord CityLevelRecord::Read(const Table& table, const CityPlan& plan) {
    const Street entry = ReadStreet(table);
    if (!IsGate(entry.Reversed())) table["from"].Reject("no road enters the city there");
    std::vector<Street> streets{entry};
    const std::string inCity = TraceRoute(table["route"], plan, streets);
    const bool leavesCity = !streets.back().IsInCity();

    const Pose start = entry.CenterLine().At(grid::streetLength - approach);
    CityLevelRecord record{ReadAlong(table, inCity + (leavesCity ? table["road"].Text() : roomToStraighten), start),
                           std::move(streets)};
    record.seed = scenerySeed;
    // Parsed without what follows the city, so that its length is where the last junction ends.
    if (leavesCity) record.leavesCityAt = Course::Parse(inCity).path.Length();
    CheckEnding(record, table, plan);
    return record;
}

}  // namespace kerbside
