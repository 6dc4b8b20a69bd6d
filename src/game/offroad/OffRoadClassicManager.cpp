/*
 * Sets up an offroad level on start from its record: scenery is thinned, passengers are seated and
 * the weather is spawned. What the weather spawns is kept in fields, which the clearing after
 * parking later uses to hide the right thing. Other scripts reach this object through the static
 * instance, to register the monkey or lightning or to start a snow storm. Helpers accept empty
 * references, since a storm may never have been spawned.
 */
#include "game/offroad/OffRoadClassicManager.h"

#include <array>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/camera/Orbit.h"
#include "game/level/Cinematics.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/passengers/Passengers.h"
#include "game/shell/DevicePerformanceManager.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

namespace {

using PerformanceLevel = DevicePerformanceManager::PerformanceLevel;
using Weather = LevelData::Weather;
using Clears = LevelData::Clears;

/// How many draws are made, as a share of the trees.
constexpr std::array thinningByTier{0.8, 0.5, 0.0};
constexpr Color nightFog = Color::Bytes(23, 34, 51);
constexpr float stormHeight = 7.5f;

void Hide(Ref<Object> object) {
    if (object) object->SetActive(false);
}

void Remove(Ref<Object> object) {
    if (object) object->Destroy();
}

LevelData::Trail CurrentLevel() {
    return LevelData::Get()->OffRoadLevel(MainMenu::Current_Level_OffRoad);
}

}  // namespace

void OffRoadClassicManager::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void OffRoadClassicManager::OnStart() {
    const LevelData::Trail level = CurrentLevel();
    ThinScenery();
    SeatPassengers(level);
    StartWeather(level);
}

// The bus outlives the scene, and would carry the monkey out of a level that was left before its end.
void OffRoadClassicManager::OnDestroy() {
    Remove(monkey);
}

void OffRoadClassicManager::ThinScenery() {
    // The tier's numeric value is the index into the table, so the two must keep the same order; a
    // value outside it throws.
    const double share = thinningByTier.at(static_cast<int>(DevicePerformanceManager::Tier()));
    if (share == 0) return;
    Birds->SetActive(false);
    Grass->SetActive(false);
    const int trees = Tree->ChildCount();
    // Draws may hit the same tree twice, so the share is an upper limit. With 11 trees and 0.5,
    // the bound is 6 draws and at most 6 trees are hidden.
    for (int draw = 0; draw < std::ceil(trees * share); ++draw) {
        Tree->Child(Random::Shared().Int(0, trees)).SetActive(false);
    }
}

void OffRoadClassicManager::SeatPassengers(const LevelData::Trail& level) {
    Passengers& passengers = Passengers::OfPlayer();
    // The bus comes from the previous scene and may still carry people, so it is emptied first. A
    // level that picks people up then starts with an empty bus.
    passengers.DestroyPassengers();
    if (!level.picksUp) passengers.Populate(*characters);
}

void OffRoadClassicManager::StartWeather(const LevelData::Trail& level) {
    if (level.night) BringNight();
    GameManager& game = *GameManager::instance;
    switch (level.weather) {
        // Returns instead of breaking, so the sound call after the switch is reached only with
        // some weather.
        case Weather::none: return;
        case Weather::thunderStorm:
            RenderSettings::Get().flareStrength = 0;
            Birds->SetActive(false);
            Storm = SpawnStorm(stormTemplate);
            break;
        case Weather::rain:
            Birds->SetActive(false);
            game.SpawnRain();
            // Kept here as well, so that the rain can be hidden after parking.
            rain = game.Rain;
            break;
        case Weather::snow:
            game.SpawnSnow();
            snow = game.Snow;
            break;
        case Weather::snowStorm:
            SpawnOnCamera();
            game.IsSnow = true;
            break;
        case Weather::sandStorm: sandStorm = SpawnStorm(sandStormTemplate); break;
    }
    AudioManager::Instance()->StopLoop2(true);
}

void OffRoadClassicManager::BringNight() {
    // These settings are shared by all rendering, so the sky and fog are changed together to
    // match.
    RenderSettings& settings = RenderSettings::Get();
    settings.sky = nightSkybox;
    settings.fog.color = nightFog;
}

Ref<Object> OffRoadClassicManager::SpawnStorm(const Template& storm) {
    if (DevicePerformanceManager::Tier() != PerformanceLevel::HighEnd) return {};
    Object& rig = Orbit::instance->Owner();
    // Placed above the camera rig and made its child, so the storm travels with the view. The rig
    // and the bus must both exist by now.
    return Instantiate(storm, {rig.Position() + axis::up * stormHeight, playerBus::Get().Rotation()}, rig);
}

void OffRoadClassicManager::SpawnOnCamera() {
    // Also called from a cut-scene, so the storm can start long after the level has.
    snowStorm = SpawnStorm(snowStormTemplate);
}

void OffRoadClassicManager::StartCutScene() {
    const int level = MainMenu::Current_Level_OffRoad;
    // The animator is found by the level manager's index, but the trigger below is named after the
    // menu's current level: level 7 fires "level7". Both must refer to the same level.
    Animator& animator = *Cinematics.at(LevelManager::instance->levelIndex);
    auto& panel = *UIManager::instance->cinematics->Get<kerbside::Cinematics>();
    panel.isSkippable = panel.isAdAfter = true;
    panel.Owner().SetActive(true);
    // The orbit camera gives way to the cut-scene's own, which is the animator object's first
    // child.
    Orbit::instance->cam->SetEnabled(false);
    if (CurrentLevel().skipAnimation) {
        panel.extra = true;
        panel.levelNum = level;
    }

    // The namespace is needed because the member list of the same name hides the class. The camera
    // is recorded before the animator's object is switched on.
    kerbside::Cinematics::currentCinematics = animator.Owner().Child(0);
    animator.Owner().SetActive(true);
    animator.SetEnabled(true);
    animator.Trigger(fmt::format("level{}", level));
}

void OffRoadClassicManager::ClearAfterParking() {
    switch (CurrentLevel().clears) {
        case Clears::nothing: return;
        // The storm is hidden only while a monkey is registered; otherwise Hide gets an empty
        // reference and does nothing.
        case Clears::storm: return Hide(monkey ? Storm : nullptr);
        case Clears::rain: return Hide(rain);
        case Clears::snow: return Hide(snow);
        case Clears::sandStorm: return Hide(sandStorm);
        case Clears::monkey: return Remove(monkey);
        case Clears::lightning: return Remove(lightning);
    }
}

}  // namespace kerbside
