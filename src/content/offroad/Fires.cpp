/*
 * Sets fires beside the track: a camp of tents round a hearth, and a dead tree in flames. Each
 * puts its model and its pool of light into the site at once, but hangs its particles on the
 * object that AddNearby returns, so they stay off until the trigger around them is entered. The
 * tree also sheds embers, and GroundFire is the template for what those spawn.
 */
#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/offroad/TrailSite.h"
#include "content/offroad/WildModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/DestroyFire.h"
#include "game/scenery/OnParticleSpawn.h"
#include "game/scenery/VicinityTrigger.h"

namespace kerbside::trail {
namespace {

/// Flames of about that height.
void AddFlames(Object& parent, Vec3 position, float size, int count) {
    auto& flames = parent.AddChild("Flames", position).Add<ParticleSystem>();
    flames.colors = {palette::orange.WithAlpha(0.7f), Color{1, 0.25f, 0.03f, 0.7f}};
    flames.glows = true;
    flames.count = count;
    flames.lifetime = 0.8s;
    flames.area = Vec3(0.4f, 0.1f, 0.4f) * size;
    flames.velocity = Vec3(0);
    // The flames start without speed, so their climb comes from this alone: half of 3.5 * 0.8 *
    // 0.8 is about 1.1 times the size. At size 3 that is some 3.4 metres, while they shrink from
    // 2.1 to 0.45.
    flames.acceleration = axis::up * (3.5f * size);
    flames.startSize = 0.7f * size;
    flames.endSize = 0.15f * size;
}

void AddSmoke(Object& parent, Vec3 position, float size) {
    auto& smoke = parent.AddChild("Smoke", position).Add<ParticleSystem>();
    smoke.colors = {palette::steel.WithAlpha(0.35f)};
    smoke.count = 12;
    smoke.lifetime = 4s;
    // Speed and lifetime ignore the size, so smoke of any size climbs about 6.8 metres in its 4
    // seconds.
    smoke.velocity = {0.3f, 1.7f, 0};
    smoke.startSize = 0.4f * size;
    smoke.endSize = 1.6f * size;
}

/// What a falling ember sets alight. It faces away from the ground.
void GroundFire(Object& object) {
    object.name = "Ground Fire";
    auto& fire = object.Add<DestroyFire>();
    // A copy of the material lets this fire change its look without touching the shared glow.
    fire.sp = object.Add<MeshRenderer>(
        MeshBuilder().Disc({0, 0, 0.1f}, 0.6f, axis::forward, palette::orange.WithAlpha(0.6f), 7).Build(),
        materials::Copy(materials::Glow()), false);
    AddFlames(object, Vec3(0), 0.9f, 8);
    fire.audio = object.AddChild("Crackle");
    fire.audio->SetActive(false);
    AddSound(*fire.audio, "fire", 25, true).volume = 0.4f;
}

/// An object that is switched on only while the bus is within `range` metres.
Object& AddNearby(TrailSite& site, Vec3 position, float range) {
    // The trigger sits on the parent, which stays on, because the child it switches could not
    // notice the bus while off.
    Object& vicinity = site.level.AddChild("Vicinity", position);
    vicinity.Add<SphereCollider>(range).AsTrigger();
    vicinity.Add<VicinityTrigger>();
    Object& nearby = vicinity.AddChild("Fire");
    nearby.SetActive(false);
    AddSound(nearby, "fire", 45, true);
    return nearby;
}

}  // namespace

void PitchCamp(TrailSite& site, const Pose& hearth) {
    site.Put(hearth, models::Hearth);
    for (const float bearing : {25.0f, 95.0f, 160.0f}) {
        // Seven metres out along each bearing, the half turn makes the pose look back at the
        // hearth.
        site.Put(Turned(Moved(Turned(hearth, bearing), {0, 0, 7}), 180), models::Tent);
    }
    site.scenery.AddLightPool(hearth.position, 10);
    Object& fire = AddNearby(site, hearth.position, 110);
    AddFlames(fire, {0, 0.4f, 0}, 1.7f, 24);
    AddSmoke(fire, {0, 2, 0}, 1.7f);
}

void BuildCamp(TrailSite& site, const Path& road) {
    PitchCamp(site, Middle(road, {12, 0, 0}));
}

void BuildBlaze(TrailSite& site, const Path& road) {
    const Pose foot = Middle(road, {-11, 0, 0});
    site.Put(foot, [](Sketch& sketch) {
        sketch.mesh.At({}, Vec3(1.7f), [&] { models::DeadTree(sketch); });
        sketch.Solid(Vec3(0), {1, 6, 1});
    });
    site.scenery.AddLightPool(foot.position, 18);
    Object& fire = AddNearby(site, foot.position, 140);
    for (const Vec3 bough : {Vec3(0, 1, 0), Vec3(1.2f, 4, 1), Vec3(-1.3f, 5, -0.6f), Vec3(0, 6.5f, 0)})
        AddFlames(fire, bough, 3, 20);
    AddSmoke(fire, {0, 9, 0}, 4);

    auto& embers = fire.AddChild("Embers", {0, 7, 0}).Add<ParticleSystem>();
    embers.colors = {palette::yellow, palette::orange};
    embers.glows = true;
    // Thrown up at 2 and pulled down at 5, an ember from 7 metres up needs about 2.1 seconds to
    // reach level ground, so a much shorter life would end it in the air.
    embers.lifetime = 3s;
    embers.startSize = embers.endSize = 0.25f;
    embers.velocity = {0, 2, 0};
    embers.spread = {2.5f, 1, 2.5f};
    embers.acceleration = {0, -5, 0};
    embers.hitsPerSecond = 0.8f;
    embers.Owner().Add<OnParticleSpawn>().objToSpawn = GroundFire;
}

}  // namespace kerbside::trail
