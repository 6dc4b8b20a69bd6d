/*
 * Sweeps a cross-section of coloured strips along the trail's path to make the track, then dresses
 * its sides with lanterns and chevron boards. The sweep runs in stretches that stop short of a
 * feature carrying the bus itself and go on behind it. Each stretch goes both into a visible mesh
 * and into the drivable surface, from the same corner points. Marking comes after laying and reads
 * the path and the record's features rather than the meshes. A separate routine puts a
 * post-and-rail fence along a road it is given.
 */
#include <array>

#include "content/kit/Palette.h"
#include "content/kit/street/Furniture.h"
#include "content/offroad/TrailSite.h"
#include "content/offroad/WildModels.h"

namespace kerbside::trail {
namespace {

constexpr float vergeWidth = 7.2f;

// One entry colours the ground from its own edge to the next entry's edge, so the entries run from
// left to right and the last serves only as a closing edge. The rut from -1.65 to -0.7, for
// example, takes its 0.9 from the fourth entry.
struct Strip {
    /// Its left edge: metres right of the middle, and above the track.
    Vec2 edge;
    /// Of the track's colour; 0 for turf.
    float shade;
    /// How far the edge strays sideways.
    float wander;
};

/// Two ruts between verges, whose skirts go down into the land.
const std::array<Strip, 10> section{{{{-13, -1.1f}, 0, 0},
                                     {{-vergeWidth, 0}, 0, 0},
                                     {{-halfWidth, 0}, 1, 0.45f},
                                     {{-1.65f, 0}, 0.9f, 0.14f},
                                     {{-0.7f, 0}, 1.03f, 0.14f},
                                     {{0.7f, 0}, 0.9f, 0.14f},
                                     {{1.65f, 0}, 1, 0.14f},
                                     {{halfWidth, 0}, 0, 0.45f},
                                     {{vergeWidth, 0}, 0, 0},
                                     {{13, -1.1f}, 0, 0}}};

// Stations count from the start of the slice, while `path` counts from the start of the route,
// hence `from + station`.
void LayStretch(TrailSite& site, float from, float to) {
    const Path& path = site.record.path;
    Scenery& scenery = site.scenery;
    std::array<Vec3, section.size()> behind{}, ahead{};
    for (const float station : path.Slice(from, to).Stations(6)) {
        const Pose pose = path.At(from + station);
        for (std::size_t i = 0; i < section.size(); ++i) {
            // The sideways stray is drawn once per edge and row. Neighbouring strips share that
            // point, so no gap opens between them.
            ahead[i] =
                pose * Vec3(section[i].edge.x + scenery.random.Float(-1, 1) * section[i].wander, section[i].edge.y, 0);
        }
        // The first row has nothing behind it to join, so it is only remembered. The bound `i + 1`
        // leaves out the last entry, which has no right-hand neighbour.
        for (std::size_t i = 0; station > 0 && i + 1 < section.size(); ++i) {
            const Color color = section[i].shade > 0 ? site.biome.track.Shaded(section[i].shade)
                                                     : site.terrain.TurfAt(ahead[i]).Shaded(0.97f);
            // Each triangle varies in brightness by up to 1.5%; the drivable quad below takes the
            // plain colour.
            scenery.MeshAt(pose.position, Scenery::Layer::Flat)
                .Triangle(ahead[i], ahead[i + 1], behind[i + 1], color.Shaded(scenery.random.Float(0.985f, 1.015f)))
                .Triangle(ahead[i], behind[i + 1], behind[i], color.Shaded(scenery.random.Float(0.985f, 1.015f)));
            scenery.Drivable().Quad(ahead[i], ahead[i + 1], behind[i + 1], behind[i], color);
        }
        behind = ahead;
    }
}

void PutLantern(TrailSite& site, float distance, float side) {
    const Path& path = site.record.path;
    site.scenery.Place(path.At(distance, side * (halfWidth + 1)), models::LanternPost);
    // Its pool of light is tilted to lie on the slope.
    const Vec3 pool = path.At(distance, side * halfWidth / 2).position;
    const Quat slope = LookRotation(path.At(distance + 1).position - path.At(distance - 1).position);
    // Reading from the right, this takes the pool to the origin, tilts it and takes it back.
    // Without the first step the tilt would turn about the level's origin and carry the light away
    // from the lantern.
    site.scenery.MeshAt(pool, Scenery::Layer::Light).At(Pose{pool, slope} * Pose{-pool}, [&] {
        site.scenery.AddLightPool(pool, 6);
    });
}

/// Chevrons on the outside of tight bends, and lanterns all along by night.
void MarkTheWay(TrailSite& site) {
    // A bend counts as tight when its radius is at most 36: a radius of 30 gives 36/30 = 1.2 and
    // gets a board, while 40 gives 0.9 and is passed over.
    constexpr float step = 16, tightRadius = 36;
    const Path& path = site.record.path;
    float side = 1;
    // The side flips in the loop's header, so places that are skipped still count in the
    // alternation.
    for (float distance = step; distance < path.Length(); distance += step, side = -side) {
        const TrailRecord::Stretch* stretch = site.record.StretchAt(distance);
        // No marks where the track has a gap or where the bus has to leave the middle.
        if (stretch && (stretch->feature->span > 0 || stretch->feature->lane != 0)) continue;
        if (site.record.night) PutLantern(site, distance, side);
        const float curvature = path.CurvatureAt(distance);
        if (std::abs(curvature) * tightRadius < 1) continue;
        const bool turnsRight = curvature > 0;
        // The outside of a right-hand bend is on the left, which is the negative offset.
        site.scenery.Place(Turned(path.At(distance, turnsRight ? -vergeWidth : vergeWidth), turnsRight ? 135 : -135),
                           [&](Sketch& sketch) { models::ChevronBoard(sketch, turnsRight); });
    }
}

}  // namespace

// Relies on the stretches being in order. A stretch from 100 to 172 with a span of 36 has its
// middle at 136, so the track stops at 118 and resumes at 154.
void LayTrack(TrailSite& site) {
    float from = -TrailRecord::leadIn;
    for (const TrailRecord::Stretch& stretch : site.record.stretches) {
        if (stretch.feature->span == 0) continue;
        LayStretch(site, from, stretch.Middle() - stretch.feature->span / 2);
        from = stretch.Middle() + stretch.feature->span / 2;
    }
    LayStretch(site, from, site.record.path.Length() + TrailRecord::runOut);
    MarkTheWay(site);
}

void FenceAlong(TrailSite& site, const Path& road, float offset) {
    const std::vector<Vec3> posts = road.Points(offset, 4);
    for (std::size_t i = 0; i < posts.size(); ++i) {
        MeshBuilder& mesh = site.scenery.MeshAt(posts[i], Scenery::Layer::Standing);
        mesh.Block(posts[i] - axis::up * 0.5f, {0.26f, 1.85f, 0.26f}, palette::bark);
        // Rails reach back to the previous post, which the first one lacks.
        if (i == 0) continue;
        for (const float y : {0.55f, 1.1f})
            mesh.Beam(posts[i - 1] + axis::up * y, posts[i] + axis::up * y, 0.17f, palette::wood);
    }
    // A single wall 0.3 wide, centred on the fence line, follows the whole road apart from the
    // posts and rails.
    site.scenery.AddWall(road, offset - 0.15f, offset + 0.15f, 2);
}

}  // namespace kerbside::trail
