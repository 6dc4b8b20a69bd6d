/*
 * Keeps a route as a list of pieces of constant curvature and works out the pose at a distance
 * along it. Words, straights and turns all end in Add, which joins a piece to the current end and
 * stores where it starts, so that At can search for one piece and solve it without walking those
 * before. This needs the pieces in order of distance, with length as their sum. Slice, Shifted and
 * Reversed build new paths and leave this one alone.
 */
#include "content/kit/street/Path.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

constexpr float degreesPerStation = 7.5f;
constexpr float slopeStep = 3;

/// Takes `mark` and the number after it off the front of `text`, if they are there.
std::optional<float> TakeNumber(std::string_view& text, char mark) {
    // On failure the text stays as it was, so the bare mark in "S60^" is left over and AppendWord
    // refuses the word.
    if (!text.starts_with(mark)) return std::nullopt;
    float number = 0;
    const auto [rest, error] = std::from_chars(text.data() + 1, text.data() + text.size(), number);
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(rest - text.data());
    return number;
}

// At least one, even for no length. The small allowance keeps a rounding error from adding a step:
// 12.0004 still gives 12.
int StepsIn(float length, float longestStep) {
    return std::max(1, static_cast<int>(std::ceil(length / longestStep - 0.001f)));
}

}  // namespace

Path::Path(const Pose& start) : start{start.position, Euler(0, HeadingOf(start.rotation * axis::forward), 0)} {}

Path Path::Parse(std::string_view words, const Pose& start) {
    return Path(start).Append(words);
}

Path& Path::Append(std::string_view words) {
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;) AppendWord(word);
    return *this;
}

void Path::AppendWord(std::string_view word) {
    std::string_view rest = word;
    const char kind = word.front();
    const float amount = TakeNumber(rest, kind).value_or(0);
    const std::optional<float> radius = TakeNumber(rest, '/');
    const float rise = TakeNumber(rest, '^').value_or(0);

    const bool isStraight = kind == 'S' && !radius;
    // An empty radius compares as less than 0, so a bend without one is refused.
    const bool isTurn = (kind == 'L' || kind == 'R') && radius > 0.0f;
    if (!rest.empty() || amount <= 0 || !(isStraight || isTurn)) Fail("\"{}\" is not a piece of a route", word);
    if (isStraight) {
        Straight(amount, rise);
    } else {
        Turn(kind == 'L' ? -amount : amount, *radius, rise);
    }
}

Path& Path::Straight(float pieceLength, float rise) {
    return Add(pieceLength, 0, rise);
}

Path& Path::Turn(float degrees, float radius, float rise) {
    return Add(Radians(std::abs(degrees)) * radius, std::copysign(1 / radius, degrees), rise);
}

Path& Path::Add(float pieceLength, float curvature, float rise) {
    constexpr float shortestPiece = 0.001f;
    // Slice counts on this to drop the negative lengths it passes for stretches it doesn't need.
    if (pieceLength < shortestPiece) return *this;
    // Read before the piece is added, because End depends on both the pieces and the length.
    const Pose end = End();
    const float heading = Radians(HeadingOf(end.rotation * axis::forward));
    pieces.push_back({end.position, heading, length, pieceLength, curvature, rise});
    length += pieceLength;
    return *this;
}

const Path::Piece* Path::PieceAt(float distance) const {
    const auto after = std::ranges::upper_bound(pieces, distance, {}, &Piece::startDistance);
    // Beyond the end this is still the last piece, and at a joint the later one. Null means before
    // the start, or an empty path.
    return after == pieces.begin() ? nullptr : &*(after - 1);
}

Pose Path::At(float distance, float offset) const {
    const Piece* piece = PieceAt(distance);
    if (!piece) return Moved(start, {offset, 0, distance});

    const float along = std::min(distance - piece->startDistance, piece->length);
    const float turned = along * piece->curvature;
    // The straight line from the start of the arc to the point, which leads half the turn off the
    // first heading. A quarter turn right on a radius of 25 gives a chord of 35.36 at 45 degrees:
    // 25 m ahead and 25 m right. A straight would divide 0 by 0, hence its own case.
    const float chord = piece->curvature == 0 ? along : 2 * std::sin(turned / 2) / piece->curvature;
    const float chordHeading = piece->heading + turned / 2;
    const float height = piece->rise * glm::smoothstep(0.0f, piece->length, along);
    const Pose onPiece{piece->start + Vec3(chord * std::sin(chordHeading), height, chord * std::cos(chordHeading)),
                       glm::angleAxis(piece->heading + turned, axis::up)};
    return Moved(onPiece, {offset, 0, distance - piece->startDistance - along});
}

float Path::CurvatureAt(float distance) const {
    const Piece* piece = PieceAt(distance);
    return piece && distance <= length ? piece->curvature : 0;
}

std::vector<float> Path::Stations(float longestStep) const {
    std::vector<float> stations{0};
    for (const Piece& piece : pieces) {
        const float step = piece.rise == 0 ? longestStep : std::min(longestStep, slopeStep);
        const float degrees = Degrees(std::abs(piece.curvature) * piece.length);
        // The stricter limit wins: 90 degrees on a radius of 25 is 39.3 m, which needs 3 steps of
        // 16 m but 12 of 7.5 degrees.
        const int steps = std::max(StepsIn(piece.length, step), StepsIn(degrees, degreesPerStation));
        for (int i = 1; i <= steps; ++i) stations.push_back(piece.startDistance + piece.length * i / steps);
    }
    return stations;
}

std::vector<Vec3> Path::Points(float offset, float step) const {
    const int steps = StepsIn(length, step);
    std::vector<Vec3> points;
    for (int i = 0; i <= steps; ++i) points.push_back(At(length * i / steps, offset).position);
    return points;
}

Path Path::Slice(float from, float to) const {
    Path slice(At(from));
    // The part before the path's start, if any. Slice(-5, 70) of a 60 m path takes 5 m here, 60 m
    // from the pieces and 10 m at the end.
    slice.Straight(std::min(to, 0.0f) - from);
    for (const Piece& piece : pieces) {
        const float first = std::max(from, piece.startDistance);
        const float last = std::min(to, piece.startDistance + piece.length);
        if (last > first) slice.Add(last - first, piece.curvature, At(last).position.y - At(first).position.y);
    }
    return slice.Straight(to - std::max(from, length));
}

Path Path::Shifted(float offset) const {
    Path shifted(At(0, offset));
    for (const Piece& piece : pieces) {
        // To the right, a right-hand bend tightens: an offset of 5 on a radius of 25 gives 0.8, so
        // the piece is 0.8 times as long on a radius of 20 and turns by the same angle.
        const float stretch = 1 - offset * piece.curvature;
        if (stretch <= 0) Fail("a bend of radius {} m is too tight for its width", 1 / std::abs(piece.curvature));
        shifted.Add(piece.length * stretch, piece.curvature / stretch, piece.rise);
    }
    return shifted;
}

Path Path::Reversed() const {
    // Seen from the other end, right bends turn left and climbs descend. The easing of a rise is
    // symmetrical, so the heights still match.
    Path reversed(Turned(End(), 180));
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        reversed.Add(piece->length, -piece->curvature, -piece->rise);
    }
    return reversed;
}

std::optional<float> Path::FirstCrossing(float clearance) const {
    // Points nearer than half a circle of this width along the path are simply neighbours in a bend.
    constexpr int samplesPerClearance = 4;
    constexpr std::size_t neighbours = 2 * samplesPerClearance;
    const std::vector<Vec3> points = Points(0, clearance / samplesPerClearance);
    // Going by the later point finds the first return. Heights don't count, so passing over an
    // earlier part is a crossing too.
    for (std::size_t late = neighbours; late < points.size(); ++late) {
        for (std::size_t early = 0; early + neighbours <= late; ++early) {
            if (FlatDistance(points[early], points[late]) < clearance) return length * late / (points.size() - 1);
        }
    }
    return std::nullopt;
}

Pose Turned(const Pose& pose, float degrees) {
    return {pose.position, pose.rotation * glm::angleAxis(Radians(degrees), axis::up)};
}

Pose Moved(const Pose& pose, Vec3 offset) {
    return {pose * offset, pose.rotation};
}

float FlatDistance(Vec3 a, Vec3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}

float HeadingOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

}  // namespace kerbside
