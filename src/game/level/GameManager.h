#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/level/PlayOrder.h"

namespace kerbside {

class AudioSource;
class CarController;
class PointerEvents;
class RigidBody;
struct Sky;

/// The controller of a play scene. It takes the bus from the holder, readies it and the weather, and owns the ways in
/// which a drive ends: pause, fail, complete, and what follows each.
class GameManager : public Component {
public:
    enum class PointerEventType { Down, Up };

    static inline Ref<GameManager> instance;
    /// Where the respawn button puts the bus.
    static inline Ref<Object> currentCheckPoint;

    Ref<AudioSource> reverse_sound;
    AudioClipPtr ambienceSound;
    Template snowTemplate, rainTemplate;
    /// The complete panel's.
    Ref<Object> NextBtn;
    std::shared_ptr<Sky> StormySky;
    /// For scenery that would hide the bus.
    MaterialPtr mat_transparent;

    Ref<Object> MainCamera;
    Ref<Object> player;
    Ref<Object> carSounds;
    Ref<RigidBody> playeRigidBody;
    Ref<CarController> playerController;
    /// The weather, once it has been spawned.
    Ref<Object> Snow, Rain;
    bool IsSnow = false, IsRain = false;
    bool isReverse = false;

    /// The end screens that the player has seen, which name the event sent on going home.
    bool isLevelPaused = false, isLevelComplete = false, isLevelFail = false;
    /// The review prompt took the complete screen's interstitial, so the Next button shows it.
    bool isAdShiftedToNextButton = false;
    bool Paused_InterAd = true;
    int currentLevel = 0;
    /// The remote configuration lists this level for a full-screen native ad on that screen.
    bool CanShowFSNOnComplete = false, CanShowFSNOnPause = false, CanShowFSNOnFailed = false;

    // Driving
    void SpeedChange();
    /// Applies the stored speed preset.
    void SpeedAd();
    /// Swaps between forward and reverse, and shows the matching mark.
    void gear_value(Object& ImgD, Object& ImgR);
    void PlayReverseSound(bool play);
    void SetPlayerPosition(Object& target);
    void ApplyPaint();
    void SpawnSnow();
    void SpawnRain();
    /// Hangs an effect above the camera, leaving the sky alone.
    Object& SpawnWeather(const Template& weather);
    /// Silences the reverse beeper and the radio.
    void celebration();

    // The ends of a drive
    void PauseButton();
    void ResumeButton();
    void LevelComplete();
    void LevelFail();
    /// Loads the level that the cursor names by now, or the menu when there is none.
    void Nextlevel();
    void menu();
    void Retry();
    void Restart() { Retry(); }
    /// "PauseButton", "LevelComplete" or "LevelFail". The level stays frozen afterwards.
    void InterstitialShow(std::string_view name);
    /// If the bus was only on trial, selects the one that the player had before.
    static void EndTryOnceRide();

    /// Makes a pointer event on a control switch an object's animator on or off.
    static void AddPointerEvent(PointerEvents& Btn, PointerEventType EventType, Object& animated, bool state);

private:
    int Order() const override { return playOrder::game; }
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    void TakeBus();
    void StartSound();
    void StartWeather();
    void ReadAdSwitches();
    void CanShowFSNOnThisLevel();
    void MuteForPause(bool muted);
    void ShowCompleteAds();
    void ResetPlayerBusBody();
    void DisableKinematic();
    void DelayLoad();

    /// The game time at which the level started.
    float timePlayedInGameplay = 0;
};

}  // namespace kerbside
