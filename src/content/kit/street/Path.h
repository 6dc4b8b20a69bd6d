#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

/// A line of straights and arcs, read by the distance along it as seen from above. Beyond its ends it runs straight on.
class Path {
public:
    /// Only the position and the heading of `start` count.
    explicit Path(const Pose& start = {});

    /// Reads words such as "S60 L90/25 S40^3 R45/80^-3": a straight of 60 m, 90 degrees left on a radius of 25 m, and
    /// so on. What follows "^" is the height gained. Throws, naming the word, when one makes no sense.
    static Path Parse(std::string_view words, const Pose& start = {});
    Path& Append(std::string_view words);
    /// A rise eases in and out, so every piece starts and ends level.
    Path& Straight(float length, float rise = 0);
    /// Positive degrees turn right.
    Path& Turn(float degrees, float radius, float rise = 0);

    float Length() const { return length; }
    /// A level pose that looks along the path, `offset` metres to its right.
    Pose At(float distance, float offset = 0) const;
    Pose End() const { return At(length); }
    /// One over the radius, positive to the right; 0 on a straight.
    float CurvatureAt(float distance) const;

    /// The distances, ends included, at which a ribbon needs a cross-section in order to look smooth.
    std::vector<float> Stations(float longestStep = 16) const;
    /// Evenly spaced points, ends included, at most `step` apart.
    std::vector<Vec3> Points(float offset = 0, float step = 1) const;

    Path Slice(float from, float to) const;
    /// The parallel path that far to the right. It must stay outside the centre of every arc.
    Path Shifted(float offset) const;
    Path Reversed() const;

    /// The first distance at which the path comes back to within `clearance` of an earlier part of itself.
    std::optional<float> FirstCrossing(float clearance) const;

private:
    struct Piece {
        Vec3 start;
        /// In radians.
        float heading;
        float startDistance, length, curvature, rise;
    };

    Path& Add(float pieceLength, float curvature, float rise);
    void AppendWord(std::string_view word);
    const Piece* PieceAt(float distance) const;

    std::vector<Piece> pieces;
    Pose start;
    float length = 0;
};

/// Turned about the vertical by that many degrees to the right.
Pose Turned(const Pose& pose, float degrees);
/// Moved along its own axes.
Pose Moved(const Pose& pose, Vec3 offset);
/// The distance as seen from above.
float FlatDistance(Vec3 a, Vec3 b);
/// The direction as seen from above, in degrees to the right of forward.
float HeadingOf(Vec3 direction);

}  // namespace kerbside
