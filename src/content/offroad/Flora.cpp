/*
 * Grows the woods, shrubs, crags and grass of a trail. Trees come from a jittered grid over the
 * whole land, and the rest from Strew, which walks along the track. Both ask IsFertile, which
 * reads site.bare, so whatever must stay bare has to be listed there before PlantLand runs. They
 * draw from the site's one random sequence, so an added or dropped draw changes what is planted
 * after it.
 */
#include <algorithm>

#include "content/kit/Materials.h"
#include "content/offroad/TrailSite.h"
#include "content/offroad/WildModels.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/offroad/OffRoadClassicManager.h"

namespace kerbside::trail {
namespace {

// Metres from the middle of the track.
/// Leaves the camera room to swing out in a bend.
constexpr float nearestTree = 10.5f;
// Up to the first distance trees keep their plain size, from there to the second they gain up to
// 0.5 in scale, and beyond it none are planted.
constexpr float denseWoodWidth = 45, woodWidth = 125;
/// The upward share of the normal of the steepest ground that anything grows on.
constexpr float steepestSoil = 0.76f;

/// A few differently grown copies of each model, for the trees to share.
std::vector<MeshPtr> Nursery(const TrailSite& site, const std::vector<Model>& models) {
    constexpr std::size_t copies = 3;
    std::vector<MeshPtr> meshes;
    for (std::size_t i = 0; i < copies * models.size(); ++i) {
        // The number i runs on past the end of the list: with two models, meshes 0, 2 and 4 are
        // the first model grown three ways.
        meshes.push_back(MeshOf(models[i % models.size()], i, site.scenery.conditions));
    }
    return meshes;
}

bool IsFertile(const TrailSite& site, const Terrain::Ground& ground) {
    // A normal of 0.76 is a slope of about 40 degrees. Without water on the trail, Beyond gives
    // the largest float and the second test passes.
    return ground.normal.y > steepestSoil && site.terrain.relief.Beyond(ground.point, true) > 2 &&
           std::ranges::all_of(site.bare, [&](const Landform& bare) { return bare.Beyond(ground.point) > 0; });
}

/// Each tree is an object of its own, so that a weak device can leave some out.
void PlantTree(TrailSite& site, Vec3 place, const MeshPtr& mesh, float fromTrack) {
    Random& random = site.scenery.random;
    Object& tree = site.manager.Tree->AddChild("Tree", place, Euler(0, random.Float(0, 360), 0));
    tree.SetLocalScale(Vec3(random.Float(0.8f, 1.3f) + 0.5f * InverseLerp(denseWoodWidth, woodWidth, fromTrack)));
    tree.Add<MeshRenderer>(mesh, materials::Lit(), fromTrack < denseWoodWidth);
    // The box is 5 high around a centre at 2, so before scaling it reaches half a metre into the
    // soil and leaves no gap on a slope.
    if (fromTrack < Terrain::roamingWidth) tree.Add<BoxCollider>(Vec3(0.7f, 5, 0.7f), axis::up * 2.0f);
}

void PlantWoods(TrailSite& site) {
    constexpr float spacing = 7.5f, watersideWidth = 13;
    const Relief& relief = site.terrain.relief;
    Random& random = site.scenery.random;
    const std::vector<MeshPtr> trees = Nursery(site, site.biome.trees),
                               waterside = Nursery(site, site.biome.watersideTrees);
    const Rect extent = relief.Extent();
    for (float x = extent.min.x - woodWidth; x < extent.max.x + woodWidth; x += spacing) {
        for (float z = extent.min.y - woodWidth; z < extent.max.y + woodWidth; z += spacing) {
            // Shifts of up to 3 metres hide the 7.5 metre grid, yet keep neighbours in a row at
            // least 1.5 metres apart.
            const Vec3 place{x + random.Float(-3, 3), 0, z + random.Float(-3, 3)};
            const float fromTrack = relief.DistanceToTrack(place);
            if (fromTrack < nearestTree || fromTrack > woodWidth || relief.Beyond(place, false) < 0) continue;

            const bool isByWater = relief.Beyond(place, true) < watersideWidth;
            // Noise of 0.5 gives a grove of 1, and 41 metres from the track the thinning is about
            // 0.6, so the chance there is 0.6 times the woodedness. By the water neither counts.
            const float grove = 2 * glm::smoothstep(0.2f, 0.8f, relief.Noise(place, Terrain::groveSize));
            const float thinning = Lerp(1, 0.2f, InverseLerp(nearestTree, 1.6f * denseWoodWidth, fromTrack));
            if (!random.Chance(isByWater ? 0.35f : site.biome.woodedness * grove * thinning)) continue;
            // The search for the facet comes after the draw, so that it is made only for places
            // that may get a tree.
            const Terrain::Ground ground = site.terrain.GroundAt(place);
            if (IsFertile(site, ground))
                PlantTree(site, ground.point, random.Pick(isByWater ? waterside : trees), fromTrack);
        }
    }
}

/// Visits random places on both sides of the track, one for every `spacing` metres of it, and mostly near it.
void Strew(TrailSite& site, float spacing, Vec2 band, const std::function<void(const Pose&)>& put) {
    const Path& path = site.record.path;
    Random& random = site.scenery.random;
    for (float distance = -TrailRecord::leadIn; distance < path.Length() + TrailRecord::runOut; distance += spacing) {
        // Squaring the share crowds places towards the track: in a band from 7.5 to 36, half of
        // them lie within about 14.6 metres.
        const float share = random.Float(0, 1), offset = Lerp(band.x, band.y, share * share);
        const Pose beside = path.At(distance, random.Chance(0.5f) ? offset : -offset);
        Terrain::Ground ground = site.terrain.GroundAt(beside.position);
        // The track may bend back on itself, so a place well beside one part of it can still be
        // too close to another.
        if (!IsFertile(site, ground) || site.terrain.relief.DistanceToTrack(ground.point) < band.x) continue;
        constexpr float vergeWidth = 7.5f;
        // The land lies slightly below the track, so things on the verge take the track's height,
        // unless the ground is a metre or more lower. The bands of shrubs and crags start at 7.5
        // or beyond, so this concerns the grass.
        if (offset < vergeWidth && beside.position.y - ground.point.y < 1) ground.point.y = beside.position.y;
        put(Turned({ground.point}, random.Float(0, 360)));
    }
}

}  // namespace

void PlantLand(TrailSite& site) {
    Random& random = site.scenery.random;
    // Shrubs and crags may stand up to 2 metres inside the edge of a clearing. Grass is not held
    // to this.
    const auto isOpen = [&](const Pose& pose) { return site.terrain.relief.Beyond(pose.position, false) > -2; };
    PlantWoods(site);
    Strew(site, 5, {7.5f, 36}, [&](const Pose& pose) {
        if (isOpen(pose)) site.scenery.Place(pose, random.Pick(site.biome.shrubs));
    });
    Strew(site, 9, {10, 55}, [&](const Pose& pose) {
        if (isOpen(pose)) site.PutCrag(pose, Vec3{random.Float(1, 1.5f), 1, 1.1f} * random.Float(0.5f, 1.9f));
    });

    // Grass is gathered in a Scenery of its own, so that it ends up under manager.Grass and apart
    // from the rest.
    Scenery grass(site.record.number, site.scenery.conditions);
    Strew(site, 0.7f, {halfWidth + 0.4f, 26},
          [&](const Pose& pose) { grass.Place(pose, random.Pick(site.biome.tufts), Scenery::Layer::Flat); });
    grass.Finish(*site.manager.Grass);
}

}  // namespace kerbside::trail
