// The level controller up to and during the drive. How a drive ends is in GameManagerEnds.cpp.

#include "game/level/GameManager.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/PointerEvents.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/ChassisSway.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/camera/Orbit.h"
#include "game/driving/Vehicle_MobileButtons.h"
#include "game/garage/BusProperties.h"
#include "game/level/BusStartsAsDesigned.h"
#include "game/level/Collide.h"
#include "game/level/GlobalManager.h"
#include "game/level/LevelData.h"
#include "game/level/NativeFSLevels.h"
#include "game/level/PanelManager.h"
#include "game/level/Parking.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/shell/AdsManager.h"
#include "game/shell/DevicePerformanceManager.h"
#include "game/sound/AudioManager.h"
#include "platform/JsonReader.h"
#include "platform/Preferences.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

// One step of the player's speed setting. The stored PlayerSpeed is the index into the table
// below, and SpeedAd copies the step's values to the controller.
struct SpeedPreset {
    float engineTorque;
    float topSpeed;
};
constexpr std::array<SpeedPreset, 3> speedPresets{{{5000, 60}, {7000, 90}, {10000, 110}}};
constexpr int speedPresetCount = speedPresets.size();

constexpr Color rainFog = Color::Bytes(62, 79, 111);
const Vec3 weatherAboveCamera{0, 4.5f, 0};

constexpr float dropHeight = 3.5f;
constexpr int lastLevelWithNextHint = 2;
// Ten hours, in seconds. The stored total is compared before a session is added, so the last one
// may carry it past: 35900 plus 300 gives 36200, and after that nothing more is added.
constexpr float mostCountedPlayTime = 36000;

bool LevelExists(const auto& levels, int level) {
    return std::ranges::find(levels, level) != levels.end();
}

/// The easy and the hard cursor both count, whichever of the two modes is being played.
bool IsWeatherLevel(bool LevelData::Street::*weather) {
    // `weather` points to a member, so this one function serves both snow and rain. An easy level
    // without snow still gets it when the hard cursor stands on a snowy level.
    const auto data = LevelData::Get();
    return data->EasyLevel(MainMenu::Current_Level_Easy).*weather ||
           data->HardLevel(MainMenu::Current_Level_Hard).*weather;
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Puts the bus into a known state for the drive. The bus outlives its level, so the direction, the
// sway and the lamps may still be as the last one left them; a cut-scene, for one, locks the sway.
// The sway component is optional.
void ReadyToDrive(CarController& controller, BusProperties& bus) {
    controller.SetEnabled(true);
    controller.semiAutomatic = true;
    controller.steeringWheel = bus.steering;
    controller.direction = 1;
    controller.engineRunning = true;
    if (const auto sway = controller.Owner().GetInChildren<ChassisSway>()) sway->SetEnabled(true);
    playerBus::SetSway(JointMotion::Limited);
    VehicleSettings::Instance().controllerType = VehicleSettings::ControllerType::Mobile;
    Vehicle_MobileButtons::carController = controller;
    bus.TurnOffAllLights();
}

}  // namespace

void GameManager::OnCreate() {
    ClaimOrEvict(instance, *this);
    Time::SetScale(1);
    MainCamera = FindComponent<Orbit>()->Owner();
    if (DevicePerformanceManager::IsLowEnd()) RenderSettings::Get().reflections = false;
    TakeBus();
}

// Fetches the bus that is kept between levels and readies it. The components are added the first
// time and found again later. Without a bus it leaves early, and playerController stays unset,
// which SpeedAd allows for.
void GameManager::TakeBus() {
    player = GlobalManager::Instance()->Player();
    if (!player) return;
    player->SetActive(true);
    player->GetOrAdd<Parking>();
    player->GetOrAdd<Collide>();
    // Before this level changes it, so that it holds the bus's design.
    player->GetOrAdd<BusStartsAsDesigned>();

    playeRigidBody = player->Get<RigidBody>();
    if (playeRigidBody) {
        // Collide makes the body kinematic when a level is failed, and the next attempt uses the
        // same bus, so it has to be freed here.
        playeRigidBody->constraints = Constraints::None;
        playeRigidBody->SetKinematic(false);
    }
    BusProperties& bus = playerBus::Properties();
    playerController = player->Get<CarController>();
    if (playerController) ReadyToDrive(*playerController, bus);
    bus.headLights->SetActive(false);

    const float raisedCamera = MainMenu::mode == Modes::offroad
                                   ? LevelData::Get()->OffRoadLevel(MainMenu::Current_Level_OffRoad).raisedCamera
                                   : 0;
    // Put back as the next scene is built.
    if (raisedCamera > 0) {
        // Moving the parent raises all the anchors that hang under it together. The height
        // replaces the parent's own y and is not added to it; x becomes 0 and only z is kept.
        Object& anchors = *bus.camPosition.at(Orbit::chase)->Parent();
        anchors.SetLocalPosition({0, raisedCamera, anchors.LocalPosition().z});
    }
    // The pause or fail screen of the last attempt leaves these off.
    carSounds = player->Child("All Audio Sources");
    carSounds->SetActive(true);
}

void GameManager::OnStart() {
    timePlayedInGameplay = Time::Now();
    // These three flags are static and carry over from the last level. A fail leaves canHit false,
    // and without this reset no hit of the new level would be charged.
    Collide::canHit = true;
    Collide::hasRevived = false;
    Parking::levelEnded = false;
    isReverse = false;

    StartSound();
    // Applies the stored speed without stepping to the next one.
    SpeedAd();
    if (MainMenu::mode == Modes::easy && MainMenu::Current_Level_Easy <= lastLevelWithNextHint) {
        PanelManager::instance->nextHandAnim->SetActive(true);
    }
    if (MainMenu::mode == Modes::easy || MainMenu::mode == Modes::hard) StartWeather();
    ReadAdSwitches();
}

void GameManager::OnDisable() {
    CancelScheduled();
    const float played = Preferences::GetFloat("TimePlayedGamePlay");
    if (played < mostCountedPlayTime) {
        Preferences::SetFloat("TimePlayedGamePlay", played + Time::Now() - timePlayedInGameplay);
    }
}

void GameManager::StartSound() {
    AudioManager& audio = *AudioManager::Instance();
    audio.audioClips->groundSound = audio.audioClips->defaultGroundSound;
    AdsManager::AudioListenerSetting();

    // Only a stored 1 counts as music on.
    const bool hasMusic = Preferences::GetInt("music") == 1;
    audio.StopLoop2(!hasMusic);
    AudioMixer& mixer = GlobalManager::Instance()->mainMixer;
    mixer.SetVolume(carSoundsGroup, AudioMixer::full);
    // With the music off, the music group's volume is left as it is and no ambience starts.
    if (!hasMusic) return;
    mixer.SetVolume(musicGroup, AudioMixer::full);
    if (MainMenu::mode == Modes::traffic || MainMenu::mode == Modes::offroad) audio.PlayLoop2(ambienceSound);
}

// Starts at most one kind of weather: where both snow and rain apply, snow wins.
void GameManager::StartWeather() {
    if (IsWeatherLevel(&LevelData::Street::snow)) {
        SpawnSnow();
    } else if (IsWeatherLevel(&LevelData::Street::rain)) {
        SpawnRain();
    }
}

void GameManager::SpawnSnow() {
    IsSnow = true;
    Snow = SpawnWeather(snowTemplate);
    // In hard mode snow leaves the sky as it was, whereas rain changes it in either mode.
    if (MainMenu::mode == Modes::easy) RenderSettings::Get().sky = StormySky;
}

void GameManager::SpawnRain() {
    IsRain = true;
    Rain = SpawnWeather(rainTemplate);
    RenderSettings& settings = RenderSettings::Get();
    settings.sky = StormySky;
    settings.fog.color = rainFog;
    settings.flareStrength = 0;
}

// Hangs the effect on the camera, so that it follows the view. The offset and rotation are local
// and therefore set once it has its parent. The second loop is stopped for the weather, whatever
// the music setting.
Object& GameManager::SpawnWeather(const Template& weather) {
    Object& effect = Instantiate(weather, MainCamera);
    effect.SetLocalPosition(weatherAboveCamera);
    effect.SetLocalRotation(noRotation);
    effect.SetActive(true);
    AudioManager::Instance()->StopLoop2(true);
    return effect;
}

void GameManager::ReadAdSwitches() {
    const auto remote = RemoteConfigManager_Firebase::Instance();
    // Without a remote value the switch keeps the one it already has.
    if (remote && remote->HasRemoteConfigValue(RemoteKey::Paused_InterAd)) {
        Paused_InterAd = RemoteBool(RemoteKey::Paused_InterAd);
    }
    UIManager::instance->AdTags.at(0)->SetActive(Paused_InterAd);
    CanShowFSNOnThisLevel();
}

void GameManager::CanShowFSNOnThisLevel() {
    const auto document = RemoteDocument<NativeFSLevels>(RemoteKey::FSN_Levels);
    // A mode that the document does not list leaves the three flags and currentLevel untouched,
    // and the log line below then shows those older values.
    if (const auto listed = document.byMode.find(MainMenu::mode); listed != document.byMode.end()) {
        currentLevel = CurrentMode().CurrentLevel();
        CanShowFSNOnComplete = LevelExists(listed->second.complete, currentLevel);
        CanShowFSNOnPause = LevelExists(listed->second.paused, currentLevel);
        CanShowFSNOnFailed = LevelExists(listed->second.failed, currentLevel);
    }
    Log::Debug("FSN Details: Selected Mode: {}, Current Level: {}, FSNOnComplete: {}, FSNOnFailed: {}, FSNOnPause: {}",
               EnumName(MainMenu::mode), currentLevel, TrueOrFalse(CanShowFSNOnComplete),
               TrueOrFalse(CanShowFSNOnFailed), TrueOrFalse(CanShowFSNOnPause));
}

// Steps the stored preset round in a circle, 0, 1, 2 and back to 0, and leaves it to SpeedAd to
// mark the button and set the controller.
void GameManager::SpeedChange() {
    const int preset = Preferences::GetInt("PlayerSpeed");
    Preferences::SetInt("PlayerSpeed", preset < speedPresetCount - 1 ? preset + 1 : 0);
    SpeedAd();
}

void GameManager::SpeedAd() {
    int preset = Preferences::GetInt("PlayerSpeed");
    // The number comes from storage and indexes the table below, so one out of range is replaced
    // by 0 and saved again. A stored 7, for example, becomes 0.
    if (preset < 0 || preset >= speedPresetCount) {
        preset = 0;
        Preferences::SetInt("PlayerSpeed", preset);
    }
    // The button's children are its marks, in the order of the presets, and just one of them is
    // left on.
    for (int mark = 0; mark < speedPresetCount; ++mark) {
        UIManager::instance->speedChangeBtn->Child(mark).SetActive(mark == preset);
    }
    // The marks above are set even when there is no controller to tune.
    if (!playerController) return;
    playerController->engineTorque = speedPresets[preset].engineTorque;
    playerController->maxSpeed = speedPresets[preset].topSpeed;
}

// Toggles between drive and reverse and brings the gear images, the view and the lamps into line.
// isReverse flips first, because each step after it reads the new value.
void GameManager::gear_value(Object& ImgD, Object& ImgR) {
    PlaySound(&AudioClips::gearChangeSound);
    isReverse = !isReverse;
    // The gear change is a routine that runs on the controller, not on this object: -1 asks for
    // reverse, 0 for drive.
    playerController->Run(playerController->ChangingGear(isReverse ? -1 : 0));
    ImgD.SetActive(!isReverse);
    ImgR.SetActive(isReverse);

    BusProperties& bus = playerBus::Properties();
    // Inside the bus the view stays and the rear-view picture comes and goes with reverse. In
    // other views the camera itself changes, to secondChase for reverse and to chase for drive.
    if (UIManager::instance->CameraIndex == Orbit::interior) {
        bus.rearViewCam->SetActive(isReverse);
        UIManager::instance->rearViewCamUI->SetActive(isReverse);
    } else {
        Orbit::instance->ChangeCameraAngle(isReverse ? Orbit::secondChase : Orbit::chase);
    }
    bus.TurnReverseLightsOn(isReverse);
}

void GameManager::PlayReverseSound(bool play) {
    // Stopping is not tied to the gear, which may have been changed while the pedal was down.
    if (!play) {
        reverse_sound->Stop();
    } else if (isReverse) {
        reverse_sound->Play();
    }
}

void GameManager::celebration() {
    // The level may end in reverse with the pedal still down, and the sound would then go on.
    reverse_sound->Stop();
    AudioManager::Instance()->StopLoop(false);
}

void GameManager::SetPlayerPosition(Object& target) {
    playerBus::HoldAbove(target, dropHeight);
    Schedule(*this, &GameManager::ResetPlayerBusBody, 0.15s);
    Schedule(*this, &GameManager::DisableKinematic, 0.2s);
}

void GameManager::ResetPlayerBusBody() {
    Object& mount = *playerController->chassis->Parent();
    // A lean of 1 or less about x is left as it is.
    if (EulerAngles(mount.LocalRotation()).x > 1) mount.SetLocalRotation(noRotation);
}

void GameManager::DisableKinematic() {
    playeRigidBody->SetKinematic(false);
}

void GameManager::ApplyPaint() {
    Preferences::SetInt("Paint1", 1);
    playerBus::Properties().SetAccessories(AccessoryType::Paint, 1);
}

// Makes pressing or releasing a button switch an animator on or off. An event type other than Down
// is treated as a release. The handler holds `animated` by reference, so that object must exist,
// and have an Animator, whenever the event fires.
void GameManager::AddPointerEvent(PointerEvents& Btn, PointerEventType EventType, Object& animated, bool state) {
    auto& event = EventType == PointerEventType::Down ? Btn.down : Btn.up;
    event.Connect(animated, [&animated, state](const PointerEvent&) { animated.Get<Animator>()->SetEnabled(state); });
}

}  // namespace kerbside
