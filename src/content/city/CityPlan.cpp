/*
 * Reads the city's plan and answers two questions about it: which district a place belongs to, and
 * which way cars drive. Read refuses a plan that these answers could not rely on, such as one with
 * a wrong number of blocks or a signal away from a crossroads.
 */
#include "content/city/CityPlan.h"

#include <algorithm>

#include "engine/core/Table.h"

namespace kerbside {
namespace {

using grid::Street;
using grid::Turn;

constexpr int blockColumns = grid::columns - 1;
constexpr int blockRows = grid::rows - 1;

grid::Junction ReadCrossroads(const Table& table) {
    const grid::Junction junction(table.Vector2());
    // Both diagonal neighbours are in the grid only if all four arms are, so x is 1 to 3 and y is
    // 1 to 2.
    if (!grid::Contains(junction - 1) || !grid::Contains(junction + 1)) table.Reject("expected a crossroads");
    return junction;
}

}  // namespace

Street ReadStreet(const Table& table) {
    return {grid::Junction(table["from"].Vector2()), table["heading"].Enum<grid::Heading>()};
}

CityPlan CityPlan::Read(const Table& table) {
    CityPlan plan{.park = grid::Junction(table["park"].Vector2()),
                  .crossing = ReadStreet(table["crossing"]),
                  .cars = table["cars"].Int(0, static_cast<int>(grid::Streets().size()))};
    for (const Table& block : table["blocks"].Items()) plan.blocks.push_back(block.Enum<District>());
    for (const Table& signal : table["signals"].Items()) plan.signals.push_back(ReadCrossroads(signal));

    if (plan.blocks.size() != blockColumns * blockRows) {
        table["blocks"].Reject(fmt::format("expected {} districts", blockColumns * blockRows));
    }
    if (!grid::Contains(plan.park) || !grid::Contains(plan.park + 1)) table["park"].Reject("there is no such block");
    if (!plan.crossing.IsInCity()) table["crossing"].Reject("there is no such street");
    return plan;
}

District CityPlan::DistrictAt(Vec3 position) const {
    if (position.z < 0) return District::seaside;
    const int column = std::clamp(static_cast<int>(position.x / grid::spacing), 0, blockColumns - 1);
    const int row = std::clamp(static_cast<int>(position.z / grid::spacing), 0, blockRows - 1);
    // The list begins with the northern row, while rows count from the south: {100, 0, 200} is
    // column 1, row 2, and so entry (3 - 1 - 2) * 4 + 1 = 1.
    return blocks[(blockRows - 1 - row) * blockColumns + column];
}

Turn CityPlan::TrafficTurn(const Street& street) const {
    // Read admits signals only at crossroads, so the street ahead exists.
    if (std::ranges::count(signals, street.To()) > 0) return Turn::cross;
    if (street.After(Turn::right).IsInCity()) return Turn::right;
    return street.After(Turn::cross).IsInCity() ? Turn::cross : Turn::left;
}

std::vector<std::vector<Street>> CityPlan::TrafficLoops() const {
    std::vector<std::vector<Street>> loops;
    for (std::vector<Street> unused = grid::Streets(); !unused.empty();) {
        std::vector<Street>& loop = loops.emplace_back();
        // No two streets into a junction go on into the same one, so the walk can only close at
        // its own first street, which erase then no longer finds. Each street thus ends up in
        // exactly one loop.
        for (Street street = unused.front(); std::erase(unused, street) > 0;) {
            loop.push_back(street);
            street = street.After(TrafficTurn(street));
        }
    }
    return loops;
}

}  // namespace kerbside
