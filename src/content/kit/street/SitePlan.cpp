/*
 * Keeps rectangles, seen from above and turned any way, in a grid of square cells, so that a query
 * compares a new one only with those nearby. A claim is copied into each cell that its bounds
 * touch, and a query searches the cells of its own bounds. Two rectangles that overlap share a
 * point, and so a cell. Height plays no part.
 */
#include "content/kit/street/SitePlan.h"

#include <algorithm>
#include <cmath>

#include "content/kit/street/Path.h"

namespace kerbside {
namespace {

constexpr float cellSize = 32;
/// Neighbours may touch, and overlap by this much.
constexpr float tolerance = 0.05f;

Vec2 FromAbove(Vec3 vector) {
    return {vector.x, vector.z};
}

// Rounds down, not towards zero: -5 falls in cell -1 and 5 in cell 0, where a bare cast would put
// both in 0.
int CellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / cellSize));
}

}  // namespace

// Forward is derived from right, which stays level on a slope and so keeps its length when seen
// from above.
SitePlan::Site::Site(const Pose& pose, Vec2 size)
    : center(FromAbove(pose.position)),
      right(FromAbove(pose.rotation * axis::right)),
      forward(-right.y, right.x),
      halfSize(size / 2.0f) {}

float SitePlan::Site::ReachAlong(Vec2 direction) const {
    return halfSize.x * std::abs(glm::dot(right, direction)) + halfSize.y * std::abs(glm::dot(forward, direction));
}

// Rectangles are apart if a side direction of either separates them. Two 10 m squares side by
// side, 9.96 m between centres, still count as apart, since 9.96 + 0.05 exceeds 10.
bool SitePlan::Site::Overlaps(const Site& other) const {
    const auto separates = [&](Vec2 direction) {
        const float apart = std::abs(glm::dot(other.center - center, direction));
        return apart + tolerance > ReachAlong(direction) + other.ReachAlong(direction);
    };
    return !separates(right) && !separates(forward) && !separates(other.right) && !separates(other.forward);
}

std::vector<std::pair<int, int>> SitePlan::Site::Cells() const {
    const Vec2 reach{ReachAlong({1, 0}), ReachAlong({0, 1})};
    std::vector<std::pair<int, int>> covered;
    for (int x = CellOf(center.x - reach.x); x <= CellOf(center.x + reach.x); ++x) {
        for (int z = CellOf(center.y - reach.y); z <= CellOf(center.y + reach.y); ++z) covered.emplace_back(x, z);
    }
    return covered;
}

void SitePlan::Claim(const Pose& center, Vec2 size) {
    const Site site(center, size);
    for (const auto& cell : site.Cells()) cells[cell].push_back(site);
}

// Approximates the path by one straight rectangle between each two neighbouring stations, set at
// the middle of the span.
void SitePlan::Claim(const Path& path, float width) {
    const std::vector<float> stations = path.Stations();
    for (std::size_t i = 1; i < stations.size(); ++i) {
        Claim(path.At((stations[i - 1] + stations[i]) / 2), {width, stations[i] - stations[i - 1]});
    }
}

bool SitePlan::IsFree(const Pose& center, Vec2 size) const {
    const Site site(center, size);
    return std::ranges::none_of(site.Cells(), [&](const auto& cell) {
        const auto found = cells.find(cell);
        return found != cells.end() &&
               std::ranges::any_of(found->second, [&](const Site& other) { return site.Overlaps(other); });
    });
}

}  // namespace kerbside
