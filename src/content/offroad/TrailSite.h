#pragma once

#include <functional>

#include "content/offroad/Terrain.h"

namespace kerbside {

class AnimationClip;
class AudioSource;
class OffRoadClassicManager;
class Route;

/// An offroad level while it is being built: what its parts are added to.
struct TrailSite {
    const TrailRecord& record;
    const Biome& biome;
    const Terrain& terrain;
    Object& level;
    Scenery& scenery;
    OffRoadClassicManager& manager;
    /// A cut-scene that is going to show the next feature.
    AnimationClip* preview = nullptr;
    /// Places where nothing grows.
    std::vector<Landform> bare{};

    /// The pose moved up or down to the land.
    Pose Grounded(const Pose& pose) const { return {terrain.GroundAt(pose.position).point, pose.rotation}; }
    void Put(const Pose& pose, const Model& model) { scenery.Place(Grounded(pose), model); }
    void PutCrag(const Pose& pose, Vec3 radii);
    /// A trigger across the track.
    Object& AddGate(std::string name, const Pose& pose, std::string tag = {});
    /// Runs an action once: when the bus gets to `pose`, or earlier if a cut-scene shows the feature.
    void OnApproach(const Pose& pose, std::function<void()> action);
};

/// The builders of a trail's parts. Those that take a road are the features'.
namespace trail {

inline constexpr float halfWidth = 4.6f;
/// Right of the middle, where a bus stops or passes something in its way.
inline constexpr float passingLane = 2.4f;

inline Pose Middle(const Path& road, Vec3 offset = Vec3(0)) {
    return Moved(road.At(road.Length() / 2), offset);
}
/// A sound that is heard within `range` metres of its object.
AudioSource& AddSound(Object& object, std::string_view effect, float range, bool loops);

// Track.cpp
void LayTrack(TrailSite& site);
void FenceAlong(TrailSite& site, const Path& road, float offset);

// Flora.cpp
void PlantLand(TrailSite& site);

// Waysides.cpp
void BuildTrailhead(TrailSite& site);
void BuildTerminus(TrailSite& site, Route& route);
void BuildCheckpoint(TrailSite& site, const Path& road);
void BuildCoins(TrailSite& site, const Path& road);
void BuildPickUp(TrailSite& site, const Path& road);

// Waters.cpp
void FillWaters(TrailSite& site);
void BuildBridge(TrailSite& site, const Path& road);
void BuildFord(TrailSite& site, const Path& road);
void BuildWaterfall(TrailSite& site, const Path& road);

// Fires.cpp
void PitchCamp(TrailSite& site, const Pose& hearth);
void BuildCamp(TrailSite& site, const Path& road);
void BuildBlaze(TrailSite& site, const Path& road);

// Hazards.cpp
void BuildArch(TrailSite& site, const Path& road);
void BuildGuardRail(TrailSite& site, const Path& road);
void BuildRoughGround(TrailSite& site, const Path& road);
void BuildFallingTree(TrailSite& site, const Path& road);
void BuildRockfall(TrailSite& site, const Path& road);
void BuildClosingFog(TrailSite& site, const Path& road);
void BuildLightning(TrailSite& site, const Path& road);

// Wildlife.cpp
void ReleaseBirds(TrailSite& site);
void BuildDeerHerd(TrailSite& site, const Path& road);
void BuildCaravan(TrailSite& site, const Path& road);
void BuildBear(TrailSite& site, const Path& road);

// CutScenes.cpp
void BuildFlyOver(TrailSite& site, const Path& road);
void BuildBlizzard(TrailSite& site, const Path& road);
void BuildWolf(TrailSite& site, const Path& road);
void BuildPanther(TrailSite& site, const Path& road);
void BuildMonkeyTree(TrailSite& site, const Path& road);
void BuildDash(TrailSite& site, const Path& road);

}  // namespace trail

}  // namespace kerbside
