/*
 * Lays out roads while recording the ground they take, the areas kept low for cameras and the
 * pavement kept bare, and then fills the land around them. The road methods pass their kerb lines
 * to `AddKerb`, which stores the lines and points that `BuildUp` works from. `BuildUp` goes
 * outwards, from plots and furniture along the kerbs to the hinterland, the outskirts and the
 * horizon. Roads, claims and camera views have to be recorded before it, as things are tested only
 * against what is known by then. Choices draw on the scenery's one random generator, so a change
 * in the order of draws alters what follows.
 */
#include "content/kit/street/Town.h"

#include <algorithm>

#include "content/kit/street/Furniture.h"
#include "content/kit/street/Greenery.h"

namespace kerbside {
namespace {

using roads::halfWidth;
using roads::pavementWidth;

constexpr float roadPointSpacing = 20;
constexpr float lampSpacing = 32;
/// Where no plot fits, the next is tried this much further on.
constexpr float gapLength = 4;
constexpr int triesPerPlot = 3;
constexpr float hinterlandDepth = 58;

bool IsRaised(const Pose& pose) {
    return pose.position.y > 0.2f;
}

// Samples both ends and the middle. The exact comparison with 0 relies on straight pieces having a
// curvature of precisely zero.
bool IsStraight(const Path& path, float from, float to) {
    return path.CurvatureAt(from) == 0 && path.CurvatureAt((from + to) / 2) == 0 && path.CurvatureAt(to) == 0;
}

// Streets may climb but the land is level, so what stands beside a raised street is brought down
// to height 0.
Pose OnTheLand(Pose pose) {
    pose.position.y = 0;
    return pose;
}

}  // namespace

void Town::AddStreet(const Path& centerLine) {
    roads::DrawCarriageway(scenery, centerLine);
    taken.Claim(centerLine, 2 * halfWidth);
    for (const Path& kerbLine : roads::StreetKerbs(centerLine)) AddKerb(kerbLine);
}

// The centre is claimed as a square, and each open arm by a strip that runs from its mouth back
// towards the centre, hence the negative start of the slice.
void Town::AddJunction(const Pose& center, roads::Arms arms) {
    const std::vector<Path> kerbs = roads::JunctionKerbs(center, arms);
    roads::DrawAsphalt(scenery, center.position, kerbs);
    taken.Claim(center, Vec2(2 * halfWidth));
    for (int arm = 0; arm < 4; ++arm) {
        if (arms[arm]) taken.Claim(Path(roads::ArmMouth(center, arm)).Slice(-roads::junctionReach, 0), 2 * halfWidth);
    }
    for (const Path& kerbLine : kerbs) AddKerb(kerbLine);
}

// The kerb crosses from the right side of the street to the left in two left turns. Its width adds
// up to corner + 2 * (halfWidth - corner) + corner, the full carriageway, so it meets the kerbs on
// both sides.
void Town::AddDeadEnd(const Pose& end) {
    constexpr float corner = 1.5f;
    Path kerbLine(Moved(end, {halfWidth, 0, 0}));
    kerbLine.Turn(-90, corner).Straight(2 * (halfWidth - corner)).Turn(-90, corner);
    roads::DrawAsphalt(scenery, end * Vec3(0, 0, corner / 2), {kerbLine});
    AddKerb(kerbLine);
}

// Traces one kerb anticlockwise from the right of the entrance to its left: a flare outwards, four
// sides with rounded corners, and a flare back. For no straight to be negative, `left` and `right`
// must be at least `mouth`, and `depth` at least 5 + 2 * 3 = 11 m.
void Town::AddYard(const Pose& entrance, float left, float right, float depth) {
    constexpr float flare = 5, corner = 3;
    constexpr float mouth = halfWidth + flare + corner;
    const float side = depth - flare - 2 * corner;
    Path kerbLine(Moved(entrance, {halfWidth, 0, 0}));
    kerbLine.Turn(90, flare);
    for (const float straight : {right - mouth, side, left + right - 2 * corner, side}) {
        kerbLine.Straight(straight).Turn(-90, corner);
    }
    kerbLine.Straight(left - mouth).Turn(90, flare);

    roads::DrawAsphalt(scenery, entrance * Vec3(0, 0, depth / 2), {kerbLine});
    // The yard need not be centred on its entrance: with 20 m to the left and 30 m to the right,
    // the centre lies 5 m to the right.
    taken.Claim(Moved(entrance, {(right - left) / 2, 0, depth / 2}), {left + right, depth});
    AddKerb(kerbLine);
}

// A kerb line has the road on its left and the pavement on its right, so its direction decides on
// which side the pavement, the wall and later the plots end up.
void Town::AddKerb(const Path& kerbLine) {
    roads::DrawPavement(scenery, kerbLine);
    scenery.AddWall(kerbLine, pavementWidth, pavementWidth + 1);
    // A little less than the pavement, so that plots in a bend can come right up to it.
    taken.Claim(kerbLine.Shifted(pavementWidth / 2 - 0.3f), pavementWidth);
    std::ranges::copy(kerbLine.Points(0, roadPointSpacing), std::back_inserter(roadPoints));
    kerbLines.push_back(kerbLine);
}

void Town::KeepChaseViewClear(const Path& line) {
    // From the chase view to the far view.
    constexpr float step = 3, cameraDistance = 21;
    // Each rectangle covers 16.5 to 25.5 m behind the bus. With a step of 3 m they overlap along
    // the line.
    constexpr Vec2 room{5, 9};
    for (float distance = 0; distance < line.Length(); distance += step) {
        KeepLow(Moved(line.At(distance), {0, 0, -cameraDistance}), room);
    }

    // The camera turns after the bus, a share of the way each second, so a bend taken briskly leaves it looking
    // along the road before, over the inside of the bend and the straight after it. What it swings over and its sight
    // of the bus stay low for a bus at 45 km/h (in m/s) and twice the camera's lag, since a player swerves and brakes
    // late as well.
    constexpr float briskSpeed = 12.5f, turnShare = 0.5f, sweepStep = 1;
    constexpr Vec2 sightRoom{7, 9};
    float yaw = EulerAngles(line.At(0).rotation).y;
    for (float distance = 0; distance < line.Length(); distance += sweepStep) {
        const Pose bus = line.At(distance);
        // At 12.5 m/s a metre takes 0.08 s, in which the camera closes 0.5 * 0.08 = 4% of the
        // angle that is left: 1.6 of 40 degrees.
        yaw = LerpAngle(yaw, EulerAngles(bus.rotation).y, std::min(1.0f, turnShare * sweepStep / briskSpeed));
        // With so small a lag the camera is nearly straight behind the bus, which the first loop
        // has dealt with.
        if (std::abs(DeltaAngle(yaw, EulerAngles(bus.rotation).y)) < 5) continue;
        const Pose swung{bus.position, Euler(0, yaw, 0)};
        for (const float share : {0.5f, 1.0f}) KeepLow(Moved(swung, {0, 0, -cameraDistance * share}), sightRoom);
    }
}

// Claims two 9 m squares for each step, halfway to the camera and at the camera itself. For a
// camera at {10, 20} they lie 5 m right and 10 m ahead, and 10 m right and 20 m ahead.
void Town::KeepViewClear(const Path& line, Vec2 camera) {
    constexpr float step = 3;
    constexpr Vec2 room{9};
    for (float distance = 0; distance < line.Length(); distance += step) {
        for (const float share : {0.5f, 1.0f}) {
            KeepLow(Moved(line.At(distance), {camera.x * share, 0, camera.y * share}), room);
        }
    }
}

// Recorded twice because the readers differ: plots and trees heed the sight lines, furniture and
// bollards heed `bare`.
void Town::KeepBare(const Pose& center, Vec2 size) {
    KeepLow(center, size);
    bare.Claim(center, size);
}

// Needs at least one kerb, since both the extent and the colour of the land come from the road
// points. Frontages go before the hinterland so that they get first choice of the ground by the
// road.
void Town::BuildUp(const Zoning& zoning) {
    scenery.AddLand(Extent(), StyleOf(zoning(roadPoints.at(0))).land);
    for (const Path& kerbLine : kerbLines) {
        LineWithPlots(kerbLine.Shifted(pavementWidth), zoning);
        Furnish(kerbLine, zoning);
    }
    FillHinterland(zoning);
    PlantOutskirts(zoning);
    RaiseHorizon(zoning);
}

// Walks along the edge plot by plot. `fencedTo` moves on only past a plot that closes off the
// pavement itself, so gaps and plots set back gather into one stretch to enclose. After a 4 m gap
// and a 12 m plot of that kind, 0 to 4 is fenced and the next stretch starts at 16.
void Town::LineWithPlots(const Path& edge, const Zoning& zoning) {
    float fencedTo = 0;
    for (float distance = 0; distance < edge.Length();) {
        const DistrictStyle& style = StyleOf(zoning(edge.At(distance).position));
        const std::optional<Frontage> built = FitPlot(edge, distance, style);
        const float end = distance + (built ? built->width : gapLength);
        if (!built) {
            PlantGap(edge.At(distance + gapLength / 2, 3.2f), style);
        } else if (!built->needsFence) {
            Enclose(edge.Slice(fencedTo, distance), zoning);
            fencedTo = end;
        }
        distance = end;
    }
    // The last plot may reach past the end of the edge, which leaves nothing to enclose.
    if (fencedTo < edge.Length()) Enclose(edge.Slice(fencedTo, edge.Length()), zoning);
}

void Town::Enclose(const Path& edge, const Zoning& zoning) {
    constexpr float bollardSpacing = 2.5f, shortestFence = 0.1f;
    // Fences are drawn in lengths, so that they change with the district.
    constexpr float longestFence = 45;
    float fencedTo = 0;
    // Leaves `fencedTo` for the caller to move. Between bollards in a row the length is zero,
    // which is skipped along with other slivers.
    const auto fenceUpTo = [&](float distance) {
        if (distance - fencedTo < shortestFence) return;
        DrawFence(scenery, edge.Slice(fencedTo, distance), StyleOf(zoning(edge.At(fencedTo).position)).fence);
    };
    for (float distance = 0; distance < edge.Length(); distance += bollardSpacing) {
        const Pose spot = edge.At(distance + bollardSpacing / 2, 0.2f);
        if (distance - fencedTo >= longestFence) {
            fenceUpTo(distance);
            fencedTo = distance;
        }
        if (bare.IsFree(spot, Vec2(0.5f))) continue;
        fenceUpTo(distance);
        scenery.Place(spot, models::Bollard);
        fencedTo = distance + bollardSpacing;
    }
    fenceUpTo(edge.Length());
}

// Tries a few random plots, each of which may overshoot the edge by one gap length at most. A plot
// stands at the pavement on a straight, slightly back in a bend, where its straight front cannot
// follow the edge, and behind a lawn beside a raised street or where a camera needs the view.
std::optional<Town::Frontage> Town::FitPlot(const Path& edge, float distance, const DistrictStyle& style) {
    constexpr float inBend = 1.6f, behindLawn = 10;
    for (int attempt = 0; attempt < triesPerPlot; ++attempt) {
        const Plot& plot = PickPlot(style.frontage, scenery.random);
        const float end = distance + plot.size.x;
        const Pose front = edge.At(distance + plot.size.x / 2);
        if (end > edge.Length() + gapLength) continue;

        const auto centerAt = [&](float setback) {
            // The edge has the land on its right, so a quarter turn to the left makes the front
            // face the road and lays the plot's width along the edge.
            return Turned(Moved(front, {setback + plot.size.y / 2, 0, 0}), -90);
        };
        float setback = IsStraight(edge, distance, end) ? 0 : inBend;
        if (IsRaised(front) || !sightLines.IsFree(centerAt(setback), plot.size)) setback = behindLawn;
        if (!TryPlot(plot, centerAt(setback))) continue;
        if (setback == behindLawn) PlantGap(Moved(front, {behindLawn / 2, 0, 0}), style);
        return Frontage{plot.size.x, setback > 0 || !plot.bordersPavement};
    }
    return std::nullopt;
}

// Claims the ground only on success, so a failed try leaves the plans as they were and the caller
// can go on to another plot.
bool Town::TryPlot(const Plot& plot, const Pose& center) {
    if (!taken.IsFree(center, plot.size) || !sightLines.IsFree(center, plot.size)) return false;
    taken.Claim(center, plot.size);
    scenery.Place(OnTheLand(center), [&](Sketch& sketch) { plot.model(sketch, plot.size); });
    return true;
}

// Where the spot is free and tall things are allowed, a tree comes up in 0.65 * 0.6 = 39% of
// cases. In a camera's view it is a low plant or nothing.
void Town::PlantGap(const Pose& spot, const DistrictStyle& style) {
    constexpr Vec2 size{3, 3};
    if (!taken.IsFree(spot, size) || scenery.random.Chance(0.35f)) return;
    const bool mayBeTall = sightLines.IsFree(spot, size) && scenery.random.Chance(0.6f);
    const Model low = scenery.random.Chance(0.6f) ? models::Bush : models::FlowerBed;
    scenery.Place(Turned(OnTheLand(spot), -90), mayBeTall ? style.tree : low);
}

void Town::Furnish(const Path& kerbLine, const Zoning& zoning) {
    using namespace models;
    constexpr std::array seatsAndBoxes{Bench, Bench, Bin, Planter, Planter, PostBox, Hydrant, AdvertColumn};
    const auto spotAt = [&](float distance, float offset) {
        return Moved(kerbLine.At(distance), {offset, roads::kerbHeight, 0});
    };
    // Asks only `bare`, because `AddKerb` has already claimed the pavement in `taken`.
    const auto put = [&](float distance, float offset, float yaw, const Model& model) {
        const Pose spot = spotAt(distance, offset);
        if (bare.IsFree(spot, Vec2(2))) scenery.Place(Turned(spot, yaw), model);
    };

    // Lamps stand a quarter of the way along each span, so those on the two sides of a street alternate.
    const int spans = RoundToInt(kerbLine.Length() / lampSpacing);
    for (int span = 0; span < spans; ++span) {
        const auto along = [&](float share) { return kerbLine.Length() * (span + share) / spans; };
        const DistrictStyle& style = StyleOf(zoning(kerbLine.At(along(0)).position));
        put(along(0.25f), 1.1f, -90, StreetLamp);
        // In bends and on raised stretches a span gets no more than its lamp.
        if (!IsStraight(kerbLine, along(0.5f), along(0.9f)) || IsRaised(kerbLine.At(along(0.7f)))) continue;
        if (scenery.random.Chance(0.2f)) put(along(0.9f), 1.1f, 180, RoadSign);
        if (!style.urban) continue;
        put(along(0.5f), 2.45f, -90, scenery.random.Pick(seatsAndBoxes));
        // A kerbside tree's crown would fill a camera's view where it is kept low.
        if (IsKeptLow(spotAt(along(0.75f), 1.1f), Vec2(3))) continue;
        put(along(0.75f), 1.1f, -90, [&](Sketch& sketch) {
            // The scale shrinks only what is drawn. `Solid` does not follow `At`, so the trunk's
            // collider is given in its final size.
            sketch.mesh.At({}, {0.62f, 0.85f, 0.62f}, [&] { style.tree(sketch); });
            sketch.Solid(Vec3(0), {0.4f, 3, 0.4f});
        });
    }
}

void Town::FillHinterland(const Zoning& zoning) {
    constexpr float spacing = 21, jitter = 3;
    ForGridPoints(spacing, 10, hinterlandDepth, [&](Vec3 point) {
        Random& random = scenery.random;
        const DistrictStyle& style = StyleOf(zoning(point));
        // Braces fix the order of the two draws, x before z, which a function call's arguments
        // would not.
        const Vec3 nudge{random.Float(-jitter, jitter), 0, random.Float(-jitter, jitter)};
        const Pose spot = Turned({point + nudge}, 90.0f * random.Int(0, 4));
        if (!TryPlot(PickPlot(style.hinterland, random), spot)) PlantGap(spot, style);
    });
}

void Town::PlantOutskirts(const Zoning& zoning) {
    constexpr float spacing = 30, depth = 50;
    constexpr Vec2 size{26, 9};
    // Starts one grove depth beyond the hinterland's grid points, whose plots may stick out past
    // their limit.
    ForGridPoints(spacing, hinterlandDepth + size.y, hinterlandDepth + depth, [&](Vec3 point) {
        const Pose spot = Turned({point}, scenery.random.Float(0, 360));
        if (StyleOf(zoning(point)).urban || !taken.IsFree(spot, size)) return;
        scenery.Place(
            spot, [&](Sketch& sketch) { models::Grove(sketch, size); }, Scenery::Layer::Distant);
    });
}

void Town::RaiseHorizon(const Zoning& zoning) {
    constexpr float spacing = 75, nearest = 125, farthest = 205;
    ForGridPoints(spacing, nearest, farthest, [&](Vec3 point) {
        const Plot& plot = PickPlot(StyleOf(zoning(point)).horizon, scenery.random);
        // Ground claimed by the caller may reach this far out, so it is tested here as well.
        if (!taken.IsFree({point}, plot.size)) return;
        scenery.Place(
            Turned({point}, scenery.random.Float(0, 360)), [&](Sketch& sketch) { plot.model(sketch, plot.size); },
            Scenery::Layer::Distant);
    });
}

// Measures to the road points, not to the road itself: a spot 10 m from a straight kerb, midway
// between two points 20 m apart, counts as 14.1 m away. The grid starts from the extent, so a road
// that widens it can shift every point.
void Town::ForGridPoints(float spacing, float nearest, float farthest, const std::function<void(Vec3)>& visit) const {
    const Rect extent = Extent();
    for (float x = extent.min.x - farthest; x < extent.max.x + farthest; x += spacing) {
        for (float z = extent.min.y - farthest; z < extent.max.y + farthest; z += spacing) {
            // Starting at the limit makes a point with no road in range fail the test below.
            float distance = farthest;
            for (const Vec3& point : roadPoints) distance = std::min(distance, FlatDistance({x, 0, z}, point));
            if (distance >= nearest && distance < farthest) visit({x, 0, z});
        }
    }
}

// The rectangle's y holds the scene's z. There must be at least one road point.
Rect Town::Extent() const {
    const auto [left, right] = std::ranges::minmax(roadPoints, {}, [](Vec3 point) { return point.x; });
    const auto [back, front] = std::ranges::minmax(roadPoints, {}, [](Vec3 point) { return point.z; });
    return {{left.x, back.z}, {right.x, front.z}};
}

}  // namespace kerbside
