/*
 * Turns grid steps into world positions and streets into their neighbours. A street is a junction
 * and a heading, so following, reversing and turning are small sums. None of them checks the
 * bounds: a result may lie outside the city, which IsInCity tells.
 */
#include "content/city/CityGrid.h"

namespace kerbside::grid {
namespace {

// Adding 4 keeps a left turn from north from going negative: (0 - 1 + 4) % 4 is 3, west.
Heading Rotated(Heading heading, int quarterTurns) {
    return static_cast<Heading>((static_cast<int>(heading) + quarterTurns + 4) % 4);
}

}  // namespace

bool Contains(Junction junction) {
    return junction.x >= 0 && junction.x < columns && junction.y >= 0 && junction.y < rows;
}

Pose PoseOf(Junction junction) {
    return {Vec3(junction.x, 0, junction.y) * spacing};
}

Pose BlockAt(Junction corner) {
    return Moved(PoseOf(corner), {spacing / 2, 0, spacing / 2});
}

Junction Street::To() const {
    constexpr std::array<Junction, 4> steps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    return from + steps[static_cast<int>(heading)];
}

Street Street::Reversed() const {
    return {To(), Rotated(heading, 2)};
}

Street Street::After(Turn turn) const {
    return {To(), Rotated(heading, static_cast<int>(turn))};
}

Path Street::CenterLine() const {
    return Path(roads::ArmMouth(PoseOf(from), static_cast<int>(heading))).Straight(streetLength);
}

std::vector<Street> Streets() {
    std::vector<Street> streets;
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            for (const Heading heading : headings) {
                // Drops those that lead off the grid; 31 streets remain, so 62 entries.
                if (const Street street{{column, row}, heading}; street.IsInCity()) streets.push_back(street);
            }
        }
    }
    return streets;
}

}  // namespace kerbside::grid
