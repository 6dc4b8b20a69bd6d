/*
 * Assembles a whole level from its record. The land is drawn first, then the track and waters,
 * then each feature in route order, and the driving line, plants, birds and tyre noise follow. The
 * parts share one `TrailSite`, through which they reach the terrain, the scenery and the level's
 * object. The driving line and the painted arrows come from the same function, so they agree on
 * where the bus should go.
 */
#include "content/offroad/TrailBuilder.h"

#include <algorithm>

#include "content/kit/Sounds.h"
#include "content/kit/street/Markers.h"
#include "content/kit/street/Route.h"
#include "content/offroad/TrailSite.h"
#include "engine/core/EnumName.h"
#include "engine/physics/WheelCollider.h"
#include "game/garage/BusProperties.h"
#include "game/level/PlayerBus.h"
#include "game/scenery/ChangeGroundSound.h"
#include "game/scenery/SlowRotationFollow.h"
#include "game/scenery/TurnOffMode.h"
#include "game/scenery/WheelsOnGroundSound.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

namespace {

/// Metres a second.
constexpr float trailSpeed = 12;

/// The line keeps to the middle, except to pass something or to stop.
Vec3 LineAt(const TrailRecord& record, float distance) {
    constexpr float laneChange = 20;
    const TrailRecord::Stretch* stretch = record.StretchAt(distance);
    if (!stretch) return record.path.At(distance).position;
    // The distance to the nearer end of the stretch, so the bus eases out of its lane just as it
    // eased in. With a lane of 2.4, the line is 1.2 to the right at 10 metres inside and the full
    // 2.4 from 20 metres on.
    const float inside = std::min(distance - stretch->from, stretch->to - distance);
    return record.path.At(distance, stretch->feature->lane * glm::smoothstep(0.0f, laneChange, inside)).position;
}

// One point for each metre of the route, without the lead-in and run-out. A feature that names no
// speed still slows the bus a little, from 12 to its default of 11.
void AddRoute(TrailSite& site, Route& route) {
    Route::Leg& leg = route.legs.emplace_back();
    for (float distance = 0; distance < site.record.path.Length(); ++distance) {
        const TrailRecord::Stretch* stretch = site.record.StretchAt(distance);
        leg.Add({LineAt(site.record, distance)}, stretch ? stretch->feature->speed : trailSpeed);
    }
}

void AddArrows(TrailSite& site, float from, float to) {
    std::vector<Vec3> line;
    for (float distance = from; distance < to; ++distance) line.push_back(LineAt(site.record, distance));
    markers::AddArrows(site.level, line);
}

// The clip is looked up by the name of the enum value, so renaming a value also changes which
// recording is asked for.
void AddWarning(TrailSite& site, float distance, PlaySoundOnTrigger::Sounds sound) {
    auto& warning = site.AddGate("Warning", site.record.path.At(distance)).Add<PlaySoundOnTrigger>();
    warning.currentSound = sound;
    warning.soundStuff = {{sounds::Spoken(EnumName(sound)), sound}};
}

void BuildFeature(TrailSite& site, const TrailRecord::Stretch& stretch) {
    constexpr float warningLead = 18;
    const TrailFeature& feature = *stretch.feature;
    if (feature.warning) AddWarning(site, stretch.from - warningLead, *feature.warning);
    // The arrows begin on the straight before the stretch, where the line is still in the middle,
    // and so show the move into the lane.
    if (feature.lane != 0) AddArrows(site, stretch.from - 8, stretch.Middle());
    if (feature.build) feature.build(site, site.record.path.Slice(stretch.from, stretch.to));
    // A cut-scene's preview outlives its own builder so that the next feature can hook into it
    // through `OnApproach`. It is dropped once that feature is built, or later ones would join the
    // cut-scene too.
    if (!feature.isCutScene) site.preview = nullptr;
}

/// The crunch of the tyres, which goes along behind the bus.
void AddTyreNoise(TrailSite& site, Object& ground) {
    const AudioClipPtr clip = ground.Add<ChangeGroundSound>().clip = sounds::Effect(site.biome.tyreSound);
    Object& noise = site.level.AddChild("Tyre Noise");
    noise.Add<TurnOffMode>()._mode = Modes::offroad;
    noise.Add<SlowRotationFollow>().target = playerBus::Properties().dustPosition;
    // Both this and the dust position above are taken from the bus, which is why it must already
    // be in the scene.
    noise.Add<WheelsOnGroundSound>().wheelCollider = playerBus::Get().GetInChildren<WheelCollider>();
    auto& source = noise.Add<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.volume = 0.4f;
    source.group = carSoundsGroup;
}

}  // namespace

void BuildTrail(Object& level, const TrailRecord& record, OffRoadClassicManager& manager) {
    const Terrain terrain(record);
    Scenery scenery(record.number, {.night = record.night, .snow = record.land == Land::snow});
    TrailSite site{record, Biome::Of(record.land), terrain, level, scenery, manager};
    auto& route = level.Add<Route>();

    terrain.Draw(scenery);
    trail::LayTrack(site);
    trail::FillWaters(site);
    trail::BuildTrailhead(site);
    AddArrows(site, 7, 34);
    if (record.greeting) AddWarning(site, 60, *record.greeting);
    for (const TrailRecord::Stretch& stretch : record.stretches) BuildFeature(site, stretch);
    // The terminus is handed the route next, so the leg along the track has to be in it by then.
    AddRoute(site, route);
    trail::BuildTerminus(site, route);
    // Comes after the features, so that whatever their builders have put in `site.bare` is
    // complete.
    trail::PlantLand(site);
    trail::ReleaseBirds(site);
    // `Finish` has to wait until everything has been added to the scenery; the ground object it
    // yields then receives the sound.
    AddTyreNoise(site, scenery.Finish(level).Child("Ground"));
}

}  // namespace kerbside
