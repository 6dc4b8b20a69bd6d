/*
 * Turns a level number into a scene, and then into an object within that scene. Before a load,
 * SelectScene searches levelScenes for the host and passes its name to the loader. After it,
 * OnStart in the new scene uses the same table to find the level's place among the children of
 * Level and switches that child on. RegisterStartingPoint then places the bus and the camera. Both
 * lookups need levelData, which OnStart loads.
 */
#include "game/level/LevelManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Catalog.h"
#include "engine/core/Scenes.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Text.h"
#include "game/camera/Orbit.h"
#include "game/driving/HUD.h"
#include "game/editor/UserCreativeLevel.h"
#include "game/garage/BusProperties.h"
#include "game/level/GameManager.h"
#include "game/level/LevelData.h"
#include "game/level/PlayerBus.h"
#include "game/level/Tutorials.h"
#include "game/menu/DailyChallenge.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"

namespace kerbside {
namespace {

constexpr int firstPlayScene = 3;
/// Long enough for the bus to land at the start.
constexpr Seconds loadingScreenTime = 1.1s;

struct LevelScene {
    std::string_view name;
    Modes mode;
    std::vector<int> LevelData::*levels;
    bool isNight = false;
    /// Is also loaded for the levels of its mode that no list has.
    bool takesUnlisted = false;

    /// -1 when the level is not listed.
    int IndexOf(const LevelData& data, int level) const {
        // The row stores which list to read, not the list itself, so the table can be constexpr
        // while the content comes later. For a list of 3, 7, 12, level 7 gives 1 and level 5 gives
        // -1.
        const std::vector<int>& list = data.*levels;
        const auto found = std::ranges::find(list, level);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
};

/// The first scene of a mode that lists a level is the one that hosts it.
constexpr std::array levelScenes{
    LevelScene{.name = "NightLevelsEasy", .mode = Modes::easy, .levels = &LevelData::EasyNightLevels, .isNight = true},
    LevelScene{
        .name = "DayLevelsEasy", .mode = Modes::easy, .levels = &LevelData::EasyDayLevels, .takesUnlisted = true},
    LevelScene{.name = "NightLevelsHard", .mode = Modes::hard, .levels = &LevelData::HardNightLevels, .isNight = true},
    LevelScene{
        .name = "DayLevelsHard", .mode = Modes::hard, .levels = &LevelData::HardDayLevels, .takesUnlisted = true},
    LevelScene{.name = "CityDay", .mode = Modes::traffic, .levels = &LevelData::trafficDayLevels},
    LevelScene{.name = "CityNight", .mode = Modes::traffic, .levels = &LevelData::trafficNightLevels, .isNight = true},
    LevelScene{.name = "OffRoadGreenery", .mode = Modes::offroad, .levels = &LevelData::offroadForest},
    LevelScene{.name = "OffRoadSnow", .mode = Modes::offroad, .levels = &LevelData::offroadSnow},
    LevelScene{.name = "OffRoadDesert", .mode = Modes::offroad, .levels = &LevelData::offroadDesert},
};

// The table is checked when it is used, not when it is loaded, so tutorials and built levels can
// start without one.
const LevelData& Require(const std::shared_ptr<const LevelData>& data) {
    if (!data) Fail("the table \"{}\" is missing", LevelData::path);
    return *data;
}

}  // namespace

void LevelManager::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void LevelManager::OnStart() {
    // Loaded ahead of the scene check because the menu's own LevelManager needs it too, for
    // SelectScene.
    levelData = Catalog::Load<LevelData>(LevelData::path);
    if (Scenes::ActiveIndex() < firstPlayScene) return;
    if (Tutorials::IsPlaying()) {
        Level->SetActive(true);
    } else if (CurrentMode().IsBuilt()) {
        // A built level has no child of Level to switch on; its start and parking points come
        // straight from UserCreativeLevel.
        RegisterStartingPoint(*UserCreativeLevel::instance->BusSpawnPoint);
        parkingLocation = UserCreativeLevel::instance->BusParkingPoint;
    } else {
        TurnLevelOn();
    }
}

void LevelManager::LoadChosenLevel() {
    if (CurrentMode().IsNumbered()) return SelectScene();
    AdsManager::Instance()->LoadScenee(std::string(CurrentMode().scene));
}

void LevelManager::SelectScene() {
    GetCurrentLevelNum();
    // The order of the rows decides. A day row with takesUnlisted accepts any number of its mode,
    // so the night row has to come first: an easy level in EasyNightLevels would otherwise load by
    // day.
    const auto host = std::ranges::find_if(levelScenes, [&](const LevelScene& scene) {
        return scene.mode == MainMenu::mode &&
               (scene.takesUnlisted || scene.IndexOf(Require(levelData), currentLevelNum) >= 0);
    });
    const std::string sceneToLoad(host == levelScenes.end() ? "" : host->name);
    Log::Debug("sceneToLoad: {}", sceneToLoad);
    // The name is empty when no row matches, as for a traffic or offroad level that is in none of
    // its lists; then nothing is loaded.
    if (!sceneToLoad.empty()) AdsManager::Instance()->LoadScenee(sceneToLoad);
}

void LevelManager::GetCurrentLevelNum() {
    if (!CurrentMode().IsBuilt()) currentLevelNum = CurrentMode().CurrentLevel();
    // SelectScene also comes through here from the menu, below scene 3, where the label is not
    // written.
    if (Scenes::ActiveIndex() >= firstPlayScene) {
        HUD::instance->levelNum->text = fmt::format("LEVEL: {}", currentLevelNum);
    }
}

void LevelManager::TurnLevelOn() {
    GetCurrentLevelNum();
    Level->SetActive(true);

    // The row is found by the open scene's name, and the level cursor is then read from that row's
    // mode.
    const auto scene = std::ranges::find(levelScenes, Scenes::ActiveName(), &LevelScene::name);
    const bool isListed = scene != levelScenes.end();
    if (isListed) {
        levelIndex = scene->IndexOf(Require(levelData), InfoOf(scene->mode).CurrentLevel());
        if (scene->mode == Modes::traffic && Level->Parent()) Level->Parent()->SetActive(true);
    } else if (Scenes::ActiveName() == InfoOf(Modes::dailyChallenge).scene) {
        // The daily number is used directly as a place counted from 0, so 2 switches on the third
        // child.
        levelIndex = DailyChallenge::daily;
    }
    // Set in both cases, not just at night: the bus is kept across scene loads, and lights left on
    // by a night level would carry over into a day one.
    playerBus::Properties().headLights->SetActive(isListed && scene->isNight);
    Level->Child(levelIndex).SetActive(true);
}

void LevelManager::RegisterStartingPoint(Object& startingPoint) {
    spawnLocation = startingPoint;
    GameManager::instance->SetPlayerPosition(startingPoint);
    if (Orbit::instance) Orbit::instance->SetStartingPositionOfCamera(startingPoint);
    // The start doubles as the first checkpoint, so a respawn before any other is reached returns
    // the bus here.
    GameManager::currentCheckPoint = startingPoint;
    // For a level built on the spot, the loading screen is not timed from here.
    if (!CurrentMode().IsBuilt()) Schedule(*this, &LevelManager::LoadingScreenDelay, loadingScreenTime);
}

void LevelManager::LoadingScreenDelay() {
    AdsManager& bridge = *AdsManager::Instance();
    if (bridge.IsLoadingScreenShown()) bridge.LoadingScreenDisable();
    if (MainMenu::mode != Modes::userCreative) ads::ShowSmallBanner(ScreenName::GamePlay, ads::AdPosition::TopRight);
}

}  // namespace kerbside
