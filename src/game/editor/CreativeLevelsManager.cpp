/*
 * Dresses a built level in its weather and handles retrying, starting over and leaving. `OnStart`
 * takes the index from `LevelGenerator` and spreads the result over `GameManager`, the render
 * settings, the city walls and the bus, so all of these must exist by then. `Retry` keeps the road
 * and brings the bus back to the start, whereas `Yes` reloads the active scene. `menuStart`
 * destroys the bus before it loads the menu.
 */
#include "game/editor/CreativeLevelsManager.h"

#include "engine/core/Scenes.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/Orbit.h"
#include "game/driving/Vehicle_MobileButtons.h"
#include "game/editor/CreativeWeather.h"
#include "game/editor/LevelGenerator.h"
#include "game/garage/BusProperties.h"
#include "game/level/Collide.h"
#include "game/level/GameManager.h"
#include "game/level/GlobalManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PanelManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/shell/AdsManager.h"
#include "game/sound/AudioManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

constexpr float editorRetryHeight = 2;

// The fog takes the colour of the horizon, so that what fades into it blends with the sky.
void ChangeSky(const SkyPtr& sky) {
    RenderSettings& settings = RenderSettings::Get();
    settings.sky = sky;
    settings.fog.color = sky->horizon;
}

}  // namespace

void CreativeLevelsManager::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void CreativeLevelsManager::OnStart() {
    GameManager& game = *GameManager::instance;
    // Index 4, for example, is night with snow: it spawns the snow, then changes the sky and the
    // walls and turns on the headlights. A day sky changes nothing, so the scene keeps its own.
    const CreativeWeather weather = CreativeWeather::Of(LevelGenerator::instance->weather);
    if (weather.fall == CreativeWeather::Fall::snow) {
        game.IsSnow = true;
        game.Snow = game.SpawnWeather(game.snowTemplate);
    } else if (weather.fall == CreativeWeather::Fall::rain) {
        game.IsRain = true;
        game.Rain = game.SpawnWeather(game.rainTemplate);
    }
    Thunder->SetActive(weather.thunder);

    if (weather.sky == CreativeWeather::Sky::stormy) ChangeSky(game.StormySky);
    if (weather.sky == CreativeWeather::Sky::night) {
        ChangeSky(NightSky);
        CityWallsDay->SetActive(false);
        CityWallsNight->SetActive(true);
        playerBus::Properties().headLights->SetActive(true);
    }
    // Comes after the sky, because it replaces the whole fog, including the colour that
    // `ChangeSky` has just set. Index 6, stormy with snow and fog, goes through both.
    if (weather.fog) RenderSettings::Get().fog = thickFog;
}

void CreativeLevelsManager::Retry() {
    Collide::canHit = true;
    PlayClick();
    PanelManager::instance->FailPanel->SetActive(false);
    PanelManager::instance->revivePanel->SetActive(true);
    UIManager::instance->RestoreLives();
    GameManager::instance->ResumeButton();

    Object& start = *LevelManager::instance->spawnLocation;
    playerBus::Get().SetActive(true);
    // The bus is moved while its body is still to be handed back to physics, and the camera is set
    // last. Only a level from the editor adds the height of 2; other modes use 0.
    playerBus::HoldAbove(start, MainMenu::mode == Modes::userCreative ? editorRetryHeight : 0);
    playerBus::Body().SetKinematic(false);
    Orbit::instance->SetStartingPositionOfCamera(start);
}

void CreativeLevelsManager::PlayAgain() {
    if (MainMenu::mode == Modes::userCreative) FirebaseAnalyticsManager::SendAnalytics("createnew_usercreative");
    Yes();
}

void CreativeLevelsManager::Yes() {
    PlayClick();
    AdsManager::Instance()->LoadingScreenEnable();
    AdsManager::Instance()->LoadScenee(Scenes::ActiveName());
}

void CreativeLevelsManager::menuStart() {
    // Cleared before the bus is destroyed, as `Vehicle_MobileButtons` passes its input on only
    // while there is a controller.
    Vehicle_MobileButtons::carController = nullptr;
    GlobalManager::Instance()->Player()->Destroy();
    AdsManager::Instance()->LoadingScreenEnable();
    GameManager::EndTryOnceRide();
    // This object is on only while a built level is driven. From the editor it is off, and the
    // menu is loaded directly.
    if (Owner().IsActiveInTree()) {
        AdsManager::Instance()->LoadScenee("MainMenu");
    } else {
        Scenes::Load("MainMenu");
    }
}

}  // namespace kerbside
