/*
 * Builds the obstacles and dramatic moments of a trail, each on the stretch of road it is given.
 * What stands still is placed at once, while what moves is made idle and set off by a gate or an
 * approach callback. Those callbacks hold references to objects in the level, which must therefore
 * live as long as they do. The falling tree and the rockfall also add their paths to site.bare,
 * which works only if they are built before the land is planted.
 */
#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/street/Furniture.h"
#include "content/offroad/TrailSite.h"
#include "content/offroad/WildModels.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Lightning.h"
#include "engine/render/MeshRenderer.h"
#include "game/offroad/ParentToCam.h"
#include "game/scenery/I_StateChanger.h"
#include "game/scenery/LockGlobalRotation.h"
#include "game/scenery/PrefabHandler.h"
#include "game/scenery/SlowFog.h"
#include "game/scenery/StopSelf.h"

namespace kerbside::trail {
namespace {

constexpr int mostRocks = 7;
/// Right of the middle of the track. Nothing that falls gets further than this.
constexpr float hazardEdge = -0.2f;

void PutWarningSign(TrailSite& site, const Path& road) {
    // Four metres into the stretch and 1.2 beyond the right edge, turned round to face the
    // oncoming bus.
    site.scenery.Place(Turned(road.At(4, halfWidth + 1.2f), 180), models::WarningSign);
}

/// Its children are rocks, switched off, that tumble to its right.
Template LooseRocks(const Biome& biome) {
    // The template may run long after this function has returned, so the biome it refers to must
    // still exist then.
    return [&biome](Object& rocks) {
        rocks.name = "Rocks";
        // With a fixed seed, the same biome gives the same rocks each time the template runs.
        Random random(mostRocks);
        for (int index = 0; index < mostRocks; ++index) {
            const float radius = random.Float(0.8f, 1.25f);
            // Rocks fall in pairs, one on each side of the track.
            const int pair = (index + 1) / 2;
            // Along z, rock 0 lies in the middle, 1 and 2 lie 2.8 to either side, 3 and 4 at 5.6,
            // and 5 and 6 at 8.4. The first five alone are thus already balanced.
            Object& rock = rocks.AddChild("Rock", {0, random.Float(0, 3), (index % 2 ? 1 : -1) * pair * 2.8f});
            rock.SetActive(false);
            rock.Add<MeshRenderer>(
                MeshBuilder().Lump(Vec3(0), Vec3(radius * 1.1f), random.Pick(biome.strata), index).Build(),
                materials::Lit());
            rock.Add<SphereCollider>(radius);
            auto& body = rock.Add<RigidBody>(400.0f);
            body.angularDrag = 0.6f;
            // The direction is read from the parent as the template runs, so the parent must have
            // its rotation by then.
            body.SetVelocity(rocks.Right() * random.Float(2, 4));
            rock.Add<StopSelf>();
        }
    };
}

MeshPtr Bolts() {
    constexpr int bolts = 7;
    MeshBuilder mesh;
    Random random(bolts);
    for (int bolt = 0; bolt < bolts; ++bolt) {
        const Quat bearing = Euler(0, 360.0f * bolt / bolts, 0);
        // Each bolt zigzags from 30 above to below -25, at a distance of 38. As each step drops by
        // 3 to 6, the loop ends after 10 to 19 beams.
        for (Vec3 from{0, 30, 38}; from.y > -25;) {
            const Vec3 to = from + Vec3{random.Float(-3, 3), -random.Float(3, 6), 0};
            mesh.Beam(bearing * from, bearing * to, 0.3f, Color::white);
            from = to;
        }
    }
    return mesh.Build();
}

}  // namespace

void BuildArch(TrailSite& site, const Path& road) {
    constexpr int stones = 9;
    const Pose pose = Middle(road);
    MeshBuilder mesh;
    for (int stone = 0; stone < stones; ++stone) {
        // The stones are 22.5 degrees apart on a half ellipse: stone 0 is the right foot, stone 4
        // the top at 10.5, and stone 8 the left foot.
        const Vec3 place = Euler(0, 0, 180.0f * stone / (stones - 1)) * axis::right * Vec3(11.5f, 10.5f, 0);
        mesh.Lump(place, {3.9f, 3.3f, 3.6f}, site.scenery.random.Pick(site.biome.strata), stone);
    }
    // Only the feet are solid. The span overhead is just drawn.
    for (const float side : {-1.0f, 1.0f}) site.scenery.AddSolid(Moved(pose, {side * 11.5f, 0, 0}), {6, 6, 5});
    Object& arch = site.level.AddChild("Arch", pose.position, pose.rotation);
    arch.Add<MeshRenderer>(mesh.Build(), materials::Lit());

    // Once the bus is under it, the arch would stand between the camera and the road.
    site.AddGate("Under", pose, "ChangeMaterial").SetParent(arch);
}

void BuildGuardRail(TrailSite& site, const Path& road) {
    PutWarningSign(site, road);
    FenceAlong(site, road, halfWidth + 1.8f);
}

void BuildRoughGround(TrailSite& site, const Path& road) {
    PutWarningSign(site, road);
    Random& random = site.scenery.random;
    float side = 1;
    // Starting at 10 keeps the first crag clear of the warning sign at 4. Sides alternate, so
    // crags on the same side are 10 metres apart.
    for (float distance = 10; distance < road.Length() - 6; distance += 5, side = -side) {
        site.PutCrag(road.At(distance, side * random.Float(4.4f, 6)), Vec3(random.Float(1, 1.5f)));
        site.scenery.Place(road.At(distance, random.Float(-3.5f, 3.5f)), [&](Sketch& sketch) {
            sketch.mesh.Lump(Vec3(0), {0.6f, 0.2f, 0.5f}, site.biome.strata[1], sketch.Seed());
        });
    }
}

void BuildFallingTree(TrailSite& site, const Path& road) {
    constexpr float height = 10.5f, modelHeight = 8.2f;
    PutWarningSign(site, road);
    // The foot stands the tree's own height to the left of hazardEdge, at -10.7, so that the tip
    // comes down at about -0.2 and the right side of the track stays passable.
    const Pose foot = Middle(road, {hazardEdge - height, 0.3f, 0});
    site.bare.push_back({foot.position, Middle(road).position, 4});
    // The stand carries the place and the heading, so the animation can turn the tree about its
    // foot with angles that start from zero.
    Object& tree = site.level.AddChild("Stand", foot.position, foot.rotation).AddChild("Falling Tree");
    Object& crown = tree.AddChild("Crown");
    // Only the crown is stretched, by about 1.28. Scaling the tree itself would also scale the
    // collider, which is given in metres.
    crown.SetLocalScale({0.9f, height / modelHeight, 0.9f});
    crown.Add<MeshRenderer>(MeshOf(site.biome.trees.front(), 0, site.scenery.conditions), materials::Lit());
    tree.Add<BoxCollider>(Vec3(1.4f, height - 1, 1.4f), axis::up * (height / 2));
    AudioSource& crash = AddSound(tree, "rockfall", 90, false);

    auto& animator = site.AddGate("Axe", road.At(-6), "Animate").Add<Animator>();
    animator.SetEnabled(false);
    // The fall gathers speed from key to key, at about 11, 45 and then 113 degrees a second,
    // before the trunk bounces back to 81 and settles at 86. The crash is called at 1.8 seconds,
    // just ahead of the impact at 1.85.
    animator.AddState("fall", 2.4s)
        .Turn(tree,
              {{0, Vec3(0)},
               {0.8f, {0, 0, -9}},
               {1.4f, {0, 0, -36}},
               {1.85f, {0, 0, -87}},
               {2.1f, {0, 0, -81}},
               {2.4f, {0, 0, -86}}},
              Ease::Linear)
        .Call(1.8s, [&crash] { crash.Play(); });
}

void BuildRockfall(TrailSite& site, const Path& road) {
    PutWarningSign(site, road);
    const Pose ledge = Moved(site.Grounded(Middle(road, {-22, 0, 4})), {0, 3.5f, 0});
    site.bare.push_back({ledge.position, Middle(road, {0, 0, 4}).position, 15});
    Object& source = site.level.AddChild("Rockfall", ledge.position, ledge.rotation);
    auto& rocks = source.Add<PrefabHandler>();
    rocks.Prefab = LooseRocks(site.biome);
    // Trails numbered below 15 get five rocks, the others seven.
    rocks.ChildNum = site.record.number < 15 ? mostRocks - 2 : mostRocks;
    // The sound source is made here, while the callback is being built, so on approach it has only
    // to be played.
    site.OnApproach(road.At(-14), [&rocks, &rumble = AddSound(source, "rockfall", 120, false)] {
        rocks.GeneratePrefab();
        rumble.Play();
    });

    // A low net catches rocks as they touch the track, and a tall one any that would bound across it.
    const Pose edge = Middle(road, {hazardEdge, 0, 0});
    Object& net = site.level.AddChild("Rock Net", edge.position, edge.rotation);
    net.tag = "StopRocks";
    // Measured from the middle of the track, the low box covers -3.2 to -0.2 and the tall one -0.2
    // to 1.8. Both are triggers, so they don't block the bus.
    net.Add<BoxCollider>(Vec3(3, 0.3f, road.Length()), Vec3(-1.5f, 0, 0)).AsTrigger();
    net.Add<BoxCollider>(Vec3(2, 20, road.Length()), Vec3(1, 10, 0)).AsTrigger();
}

void BuildClosingFog(TrailSite& site, const Path& road) {
    Object& fog = site.level.AddChild("Closing Fog");
    // It stays off until the bus reaches the middle of the stretch.
    fog.SetActive(false);
    fog.Add<SlowFog>();
    site.OnApproach(Middle(road), [&fog] { fog.SetActive(true); });
}

void BuildLightning(TrailSite& site, const Path& road) {
    // On from the start, so that it is locked upright before the camera tilts it.
    Object& lightning = site.level.AddChild("Lightning");
    lightning.Add<LockGlobalRotation>();
    Object& flashes = lightning.AddChild("Flashes");
    flashes.SetActive(false);
    flashes.Add<Lightning>();
    Object& bolts = flashes.AddChild("Bolts");
    bolts.Add<MeshRenderer>(Bolts(), materials::Unlit(), false);
    AudioSource& thunder = AddSound(flashes, "thunder", 0, false);
    flashes.Add<Animator>().AddLoop("strike", 1s).Drive([&bolts, &thunder](float time) {
        // Turning in the dark, the bolts never strike the same place twice.
        if (Lightning::Brightness() == 0) bolts.SetLocalRotation(Euler(0, 360 * time, 0));
        // Between 0 and 0.3 the bolts are neither shown nor turned, so they don't jump while a
        // flash fades. Thunder that is still playing is left to finish.
        bolts.SetActive(Lightning::Brightness() > 0.3f);
        if (bolts.IsActive() && !thunder.IsPlaying()) thunder.Play();
    });

    // The lightning is on the camera before it shows.
    Object& storm = site.level.AddChild("Storm");
    storm.SetActive(false);
    storm.Add<ParentToCam>().obj = lightning;
    // The approach switches the storm on, ParentToCam brings the lightning to the camera, and a
    // second later this switches on the flashes.
    auto& onset = storm.Add<I_StateChanger>();
    onset.action = I_StateChanger::Action::activateOnStart;
    onset.timeDelay = 1s;
    onset.targetObject = flashes;
    site.OnApproach(Middle(road), [&storm] { storm.SetActive(true); });
}

}  // namespace kerbside::trail
