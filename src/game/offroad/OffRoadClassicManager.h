#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/level/LevelData.h"

namespace kerbside {

class Animator;
struct Characters;
struct Sky;

/// Gives an offroad level the weather, night and passengers that its record asks for, and thins the scenery on weaker
/// devices. Each offroad scene has one.
class OffRoadClassicManager : public Component {
public:
    static inline Ref<OffRoadClassicManager> instance;

    Template stormTemplate, snowStormTemplate, sandStormTemplate;
    std::shared_ptr<Sky> nightSkybox;
    std::shared_ptr<const Characters> characters;
    /// Groups of scenery.
    Ref<Object> Birds, Tree, Grass;
    /// By level index. The first child of each is the cut-scene's camera.
    std::vector<Ref<Animator>> Cinematics;
    /// The name of the land, which shows until the first pick-up.
    Ref<Object> currentWorldTxt;

    /// The weather, once it has been spawned.
    Ref<Object> Storm, rain, snowStorm, snow, sandStorm;
    /// Registered by the scripts of their levels.
    Ref<Object> monkey, lightning;

    /// Starts a snow storm.
    void SpawnOnCamera();
    /// Plays the current level's cut-scene.
    void StartCutScene();
    /// Takes away what should not outlast the parking.
    void ClearAfterParking();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ThinScenery();
    void SeatPassengers(const LevelData::Trail& level);
    void StartWeather(const LevelData::Trail& level);
    void BringNight();
    /// Empty on all but high-end devices.
    static Ref<Object> SpawnStorm(const Template& storm);
};

}  // namespace kerbside
