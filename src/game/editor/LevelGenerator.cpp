/*
 * Builds a level as a chain of a start, road pieces and an end, each later one placed at the exit
 * of the one before. `Place` adds every piece: it numbers it, moves `SpawnLocation` to its exit
 * and hands it to the prop generator. `GenerateStart` must come first, since it sets the location
 * and the `StartandEnd` index that the later steps use. `Done` adds the end and schedules
 * `GenerateProps`, which fills in the props and starts play. On a random map `AutoGenerate` takes
 * these steps itself with random picks.
 */
#include "game/editor/LevelGenerator.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/editor/PropGenerator.h"
#include "game/editor/Road.h"
#include "game/editor/UserCreativeLevel.h"
#include "game/editor/UserCreativeObject.h"
#include "game/level/ParkingPoint.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/progression/DailyTasks.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

constexpr int curveCount = 4;

bool IsRandomMap() {
    return MainMenu::mode == Modes::randomMaps;
}

// Returns the item's own index, not its place in the panel, and leaves the panel's parent switched
// on.
int DrawOwnedItem(const Object& panel) {
    // Showing the items has them read whether they are owned.
    panel.Parent()->SetActive(true);
    std::vector<int> owned;
    for (const Ref<Object>& button : panel.Children()) {
        if (const auto item = button->Get<UserCreativeObject>(); item->IsBought) owned.push_back(item->index);
    }
    return Random::Shared().Pick(owned);
}

// Returns the button's place among the children, which `LayRoadPatch` takes as its number. Buttons
// that can't be pressed are left out, so a random road keeps to what a player could choose.
int DrawRoadButton(const Object& panel) {
    std::vector<int> offered;
    for (int button = 0; button < panel.ChildCount(); ++button) {
        if (panel.Child(button).Get<Button>()->interactable) offered.push_back(button);
    }
    return Random::Shared().Pick(offered);
}

}  // namespace

void LevelGenerator::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void LevelGenerator::OnStart() {
    Time::SetScale(1);
    if (!IsRandomMap()) return ads::EnterScreen(ScreenName::GamePlay);

    ads::ShowSmallBanner(ScreenName::GamePlay, ads::AdPosition::TopRight);
    UserCreativeLevel::instance->Owner().Get<Canvas>()->SetEnabled(false);
    // `DestroySelf` clears `newStart` and brings the HUD back when the intro ends, so a start with
    // the flag clear skips the intro and leaves the HUD alone.
    if (newStart) {
        UIManager::instance->HUDPanel->SetActive(false);
        StartingAnim->SetActive(true);
    }
    AutoGenerate();
}

// Callers raise `roadIdentifier` before they add a road piece or the end, so later pieces get
// higher numbers, by which `DestroySelfProp` settles overlaps. Without a rotation the piece keeps
// that of its template.
Object& LevelGenerator::Place(const Template& pattern, Vec3 position, std::optional<Quat> rotation) {
    Build([&] {
        currentObject = Instantiate(pattern, GeneratedLevel);
        currentObject->SetWorldPose({position, rotation.value_or(currentObject->Rotation())});
        currentObject->Get<Road>()->identifier = roadIdentifier;
    });
    SpawnLocation = currentObject->Child(Road::exitChild);
    propGenerator->AddRoad(*currentObject);
    return *currentObject;
}

Quat LevelGenerator::Heading() const {
    // Horizontal travel of 1 gives 0 degrees and -1 gives 180. Otherwise travel of 1 gives 90 and
    // -1 gives -90.
    const float yaw = grid.IsHorizontal() ? (grid.Travel() > 0 ? 0 : 180) : grid.Travel() * 90;
    return Euler(0, yaw, 0);
}

void LevelGenerator::GenerateStart(int index) {
    const Template& pattern = Startings.at(index);
    StartandEnd = index;
    // Choosing another start replaces the one before, which is the current piece only until a road
    // is laid. The template is looked up first, so an index out of range throws before anything is
    // removed.
    if (currentObject) currentObject->DestroyNow();
    const Object& piece = Place(pattern, StartingPosition->Position(), StartingPosition->Rotation());
    UserCreativeLevel::instance->BusSpawnPoint = piece.Child(Road::spawnChild);
}

void LevelGenerator::GenerateRoadPatch(int index) {
    PlaySound(&AudioClips::itemButtonClick);
    // The work is apart from the click sound so that `AutoGenerate` can lay pieces silently.
    LayRoadPatch(index);
}

void LevelGenerator::LayRoadPatch(int button) {
    UserCreativeLevel& editor = *UserCreativeLevel::instance;
    const bool isStraight = button == RoadGrid::straight;
    // Curves have a second set, four places on, for travel that isn't horizontal: a curve on
    // button 2 uses template 2 or 6. The straight piece has one template, which is turned to the
    // heading instead.
    const Template& pattern = RoadPatches.at(isStraight || grid.IsHorizontal() ? button : button + curveCount);
    editor.RoadPatchAvailable(button);
    ++roadIdentifier;
    Place(pattern, SpawnLocation->Position(), isStraight ? std::optional(Heading()) : std::nullopt);

    // The count is raised before it is compared. With a minimum of 3, the buttons to create and
    // reset appear when it reaches 4; with a maximum of 10, reaching 11 ends the road without
    // being asked.
    const bool canFinish = ++LevelLimit > MinLevelLimit;
    CreateBtn->SetActive(canFinish);
    ResetBtn->SetActive(canFinish);
    if (LevelLimit > MaxLevelLimit) return Done();
    editor.GuideToNextPiece();
}

void LevelGenerator::Weather(int index) {
    // Set before the event is raised, so that listeners can read it. `CreativeLevelsManager` reads
    // it once, when it starts, so a later change doesn't reach the level.
    weather = index;
    weatherChosen.Raise();
}

void LevelGenerator::Done() {
    UserCreativeLevel& editor = *UserCreativeLevel::instance;
    ++roadIdentifier;
    // Starts and ends are paired by index, so `Endings` needs an entry for each start that can be
    // chosen.
    const Object& end = Place(Endings.at(StartandEnd), SpawnLocation->Position(), Heading());
    editor.BusParkingPoint = end.GetInChildren<ParkingPoint>()->Owner();
    editor.RoadsPanel->SetActive(false);
    // The wait also lets the triggers clear away whatever overlaps.
    Schedule(*this, &LevelGenerator::GenerateProps, IsRandomMap() ? 0.5s : 2.5s);
    if (IsRandomMap()) return;

    editor.HideHand();
    CreateBtn->SetActive(false);
    ResetBtn->SetActive(false);
    PlaySound(&AudioClips::selectButtonClick);
    FirebaseAnalyticsManager::SendAnalytics("generate_usercreative");
    // Covers the wait of 2.5 s; `GenerateProps` has it taken down again.
    AdsManager::Instance()->LoadingScreenEnable();
}

void LevelGenerator::GenerateProps() {
    // Comes before the counting, so that a level built after the day has changed counts towards
    // the new day.
    DailyTasks::ResetIfNewDay();
    Preferences::AddInt("CreateTwoLevels");
    Preferences::AddInt("UserCreatedLevel");
    propGenerator->GenerateAtRandom();
    propGenerator->StopWatchingOverlaps();
    if (AdsManager& bridge = *AdsManager::Instance(); bridge.IsLoadingScreenShown()) {
        // Play begins at once below, while the loading screen stays up for another second.
        Schedule(bridge, &AdsManager::LoadingScreenDisable, 1s);
    }
    ads::ShowSmallBanner(ScreenName::GamePlay, ads::AdPosition::TopRight);
    UserCreativeLevel::instance->Play();
}

void LevelGenerator::AutoGenerate() {
    const UserCreativeLevel& editor = *UserCreativeLevel::instance;
    const int AutoLimit = Random::Shared().Int(MinLevelLimit, MaxLevelLimit);

    GenerateStart(DrawOwnedItem(*editor.StartingsPanel));
    ++LevelLimit;
    const int props = DrawOwnedItem(*editor.PropsPanel);
    propGenerator->ChangeProps(props);
    propGenerator->ActivateRoadProps(props);
    Weather(DrawOwnedItem(*editor.WeatherPanel));

    // Each piece is drawn only after the one before is laid, from the buttons that can be pressed
    // at that moment.
    for (int piece = 0; piece < AutoLimit; ++piece) LayRoadPatch(DrawRoadButton(*editor.RoadsPanel));
    Done();
    FirebaseAnalyticsManager::SendAnalytics("auto_generate_level");
}

}  // namespace kerbside
