/*
 * Turns a route written as words into one continuous path and a list of stretches that says what
 * each part is. Each word is tried as a junction, then as a feature, then as a piece of road, and
 * is appended where the path has got to. The stretches join without gaps, which lets a distance
 * along the route be traced back to its stretch and to the lane to drive in there.
 */
#include "content/levels/Course.h"

#include <algorithm>
#include <sstream>

#include "content/kit/street/Roads.h"
#include "content/levels/Features.h"

namespace kerbside {
namespace {

using Stretch = Course::Stretch;

/// Anything tighter is for junctions, whose corners are made for it.
constexpr float tightestBend = 16;

// Both ways lead from one arm's mouth to another: straight across is twice the reach, and a
// quarter circle with the reach as its radius ends at the mouth of the side arm.
Stretch AppendJunction(Path& path, float turn) {
    if (turn == 0) {
        path.Straight(2 * roads::junctionReach);
    } else {
        path.Turn(turn, roads::junctionReach);
    }
    return {.kind = Stretch::Kind::Junction, .turn = turn};
}

// Parses the word on its own first, so that its bend and height are judged apart from the route so
// far. A 10 m radius gives 0.1 * 16 = 1.6 and is refused, 20 m gives 0.8 and passes, and exactly
// 16 m is still allowed.
Stretch AppendRoad(Path& path, const std::string& word) {
    const Path piece = Path::Parse(word);
    const float curvature = piece.CurvatureAt(0);
    if (std::abs(curvature) * tightestBend > 1) Fail("\"{}\" is too tight for a bus", word);
    if (piece.End().position.y != 0) Fail("\"{}\" leaves the ground, which only a bridge may", word);
    path.Append(word);
    return {.kind = curvature == 0 ? Stretch::Kind::Straight : Stretch::Kind::Bend,
            .turn = Degrees(curvature * piece.Length())};
}

Stretch AppendWord(Path& path, const std::string& word) {
    static const std::map<std::string, float> junctions{{"left", -90}, {"cross", 0}, {"right", 90}};
    if (junctions.contains(word)) return AppendJunction(path, junctions.at(word));
    const Feature* feature = FindFeature(word);
    if (!feature) return AppendRoad(path, word);
    path.Append(feature->road);
    return {.kind = Stretch::Kind::Feature, .feature = feature};
}

}  // namespace

Course Course::Parse(std::string_view words, const Pose& start) {
    Course course{.path = Path(start)};
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;) {
        const float from = course.path.Length();
        Stretch stretch = AppendWord(course.path, word);
        stretch.from = from;
        stretch.to = course.path.Length();
        course.stretches.push_back(stretch);
    }
    if (course.stretches.empty()) Fail("the route is empty");
    return course;
}

// Compares addresses, so `feature` must be the very object that the stretches point to.
int Course::Count(const Feature& feature) const {
    return static_cast<int>(std::ranges::count(stretches, &feature, &Stretch::feature));
}

Vec3 Course::LineAt(float distance) const {
    // Finds the first stretch that ends after `distance`, so a point on a border belongs to the
    // later one. At the end of the route there is none, and the usual lane applies.
    const auto stretch = std::ranges::upper_bound(stretches, distance, {}, &Stretch::to);
    const bool atFeature = stretch != stretches.end() && stretch->feature;
    const float offset = atFeature ? stretch->feature->LaneAt(distance - stretch->from) : roads::laneOffset;
    return path.At(distance, offset).position;
}

std::vector<Vec3> Course::Line(float from, float to) const {
    // About one step per metre, with both ends included: 10.7 m gives 10 steps and 11 points. The
    // minimum of one avoids dividing by zero.
    const int steps = std::max(1, static_cast<int>(to - from));
    std::vector<Vec3> line;
    for (int step = 0; step <= steps; ++step) line.push_back(LineAt(from + (to - from) * step / steps));
    return line;
}

}  // namespace kerbside
