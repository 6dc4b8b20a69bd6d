/*
 * Answers the driving panel's buttons, mostly by playing a sound and passing the request to the
 * bus, the GameManager or the UIManager. The engine and seat belt buttons also pay coins into the
 * stored cash. The radio keeps its place in the stored "SongNum", which RadioBtn reads, steps and
 * writes back, while the AudioManager's loop source tells whether it is playing.
 */
#include "game/driving/HUD.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/driving/VehicleHealth.h"
#include "game/garage/BusProperties.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

// Used as the default where a missing choice must stay silent: IsSong rejects it. RadioBtn itself
// defaults to 0, the first song.
constexpr int noSong = -1;

void GiveCoins(int amount, const Object& button) {
    UIManager::instance->TurnOnCoins(button.Get<UiRect>()->ScreenPosition(), fmt::format("+{}", amount),
                                     HUD::giftColor);
    Preferences::AddInt("cash", amount);
}

bool IsSongUnlocked(int song) {
    return Preferences::GetInt(fmt::format("MusicUnlock{}", song)) == 1;
}

}  // namespace

void HUD::OnEnable() {
    if (MainMenu::mode == Modes::traffic || MainMenu::mode == Modes::offroad) {
        GroupsBtns->SetActive(true);
        additionalControls->SetActive(true);
    }
    // A player who has switched the music off hears the radio only on asking for it.
    if (Preferences::GetInt("music") == 1 && IsSong(Preferences::GetInt("SongNum", noSong))) RadioBtn(true);
}

// The button and the bus's VehicleHealth are switched together, so neither is on without the other
// when the level starts.
void HUD::OnStart() {
    const bool takesDamage = VehicleHealth::IsInPlay();
    DamageButton->SetActive(takesDamage);
    playerBus::Get().Get<VehicleHealth>()->SetEnabled(takesDamage);
}

void HUD::StartEngine() {
    PlaySound(&AudioClips::engineStartSound);
    startEngine->SetActive(false);
    seatBelt->SetActive(true);
    UIManager::instance->isEngineStarted = true;
    // Leaves the starter's sound time to play before the voice. OnDisable cancels it if the panel
    // goes away first.
    Schedule(*this, &HUD::StartingPlaySound, 2.5s);
    // EngineStartCheck sets `IsRace` before it calls this, which is how starting by the gas pedal
    // earns nothing.
    if (!UIManager::instance->IsRace) GiveCoins(engineGift, *startEngine);
}

void HUD::StartingPlaySound() {
    // Both numbers must be odd for the journey greeting: 3 and 5 give it, while 3 and 4 give the
    // seat belt reminder.
    if (MainMenu::Current_Level_Easy % 2 != 0 && MainMenu::Current_Level_Hard % 2 != 0) {
        Say(&AudioClips::safeJourney);
    } else {
        Say(&AudioClips::wearSeatBelt);
    }
}

void HUD::SeatBelt() {
    PlaySound(&AudioClips::seatBeltSound);
    GiveCoins(seatBeltGift, *seatBelt);
    seatBelt->SetActive(false);
    seatBeltNotification->SetActive(true);
    Schedule(*this, &HUD::seatBeltNotificationOff, 1.5s);
}

void HUD::HeadLightsBtn() {
    PlaySound(&AudioClips::headLights);
    playerBus::Properties().TurnHeadLightsOn();
}

void HUD::WipersBtn() {
    PlayClick();
    playerBus::Properties().TurnWipersOn();
}

void HUD::LeftIndicator() {
    PlaySound(&AudioClips::indicatorSwitchOn);
    playerBus::Properties().LeftIndicator();
}

void HUD::RightIndicator() {
    PlaySound(&AudioClips::indicatorSwitchOn);
    playerBus::Properties().RightIndicator();
}

void HUD::DoubleIndicators() {
    PlaySound(&AudioClips::indicatorSwitchOn);
    playerBus::Properties().BothIndicators();
}

void HUD::Dimmer() {
    PlaySound(&AudioClips::indicatorSwitchOn);
    BusProperties& bus = playerBus::Properties();
    // The lamp object's own active state serves as the switch's memory, so there is no flag here
    // to keep in step.
    bus.TurnReverseLightsOn(!bus.reverseLightsOn->IsActive());
}

void HUD::Gear() {
    GameManager::instance->gear_value(*blac_spot_D, *blac_spot_R);
}

void HUD::Reverse(bool state) {
    GameManager::instance->PlayReverseSound(state);
}

void HUD::Speed() {
    PlayClick();
    GameManager::instance->SpeedChange();
}

void HUD::Camera() {
    UIManager::instance->CameraAngle();
}

void HUD::Controls(int state) {
    UIManager::instance->control_change(state);
}

void HUD::Pause() {
    PlayClick();
    GameManager::instance->PauseButton();
}

void HUD::isTouched(bool value) {
    UIManager::instance->isTouch = value;
}

bool HUD::IsSong(int song) const {
    // The signed size keeps a negative number from being compared as a huge unsigned one. With no
    // songs loaded, every number is refused.
    return song >= 0 && song < std::ssize(songs);
}

// Steps wrap at both ends: of 5 songs, 4 is followed by 0, and going back from 0 gives 4. With an
// empty list the step gives 0 or -1, and the IsSong check below stops either.
void HUD::RadioBtn(bool start) {
    const int count = static_cast<int>(songs.size());
    // A stored number that names no song plays nothing, and is kept as it is.
    int song = Preferences::GetInt("SongNum", 0);
    // `exchange` clears the request as it reads it, so one press goes back one song. With `start`
    // it isn't evaluated, and a waiting request survives.
    if (!start && std::exchange(isPreiviousSong, false)) {
        song = song > 0 ? song - 1 : count - 1;
    } else if (!start) {
        song = song + 1 < count ? song + 1 : 0;
    }
    if (!IsSong(song)) return;

    if (IsSongUnlocked(song)) {
        MusicTray->Child(0).Child(0).Get<Text>()->text = fmt::format("SONG NUMBER: {}", song + 1);
        AudioManager::Instance()->PlayLoop(songs[song]);
        // Must follow PlayLoop, since the picture is chosen by whether the source is playing.
        ShowRadioState();
        Preferences::SetInt("SongNum", song);
    } else {
        ads::EnterScreen(ScreenName::MusicRewarded);
        // Remembers which song is on offer. "SongNum" is left alone, so it still names the last
        // song that was played.
        SongValue = song;
        ChannelOnRewarded->SetActive(true);
    }
}

void HUD::SongsArrow() {
    // Negating the scale turns the arrow round, and a second call restores it.
    arrowImg->SetLocalScale(-arrowImg->LocalScale());
}

void HUD::MusicTrayFunction() {
    // Looked up on first use and kept, so the tray must have its animator by then.
    if (!MusicTrayAnimator) MusicTrayAnimator = MusicTray->Get<Animator>();
    MusicTrayAnimator->SetBool("MusicAnimationState", !MusicTrayAnimator->GetBool("MusicAnimationState"));
}

void HUD::MusicTray_PlayStop() {
    AudioSource& radio = *AudioManager::Instance()->loopSource;
    if (radio.IsPlaying()) {
        // Pausing keeps the clip, so the next press takes the second branch and resumes it instead
        // of choosing a song again.
        radio.Pause();
    } else if (radio.clip) {
        radio.Play();
    } else if (IsSong(Preferences::GetInt("SongNum", noSong))) {
        // With the music switched off, the stored song was not put on when the level began.
        RadioBtn(true);
    }
    ShowRadioState();
}

void HUD::ShowRadioState() {
    MusicPlayBtnImage->texture = AudioManager::Instance()->loopSource->IsPlaying() ? MusicTray_Play : MusicTray_Pause;
}

void HUD::Channel_WatchVideo() {
    ads::OfferRewardVideo(RewardCode::RadioSong, ScreenName::GamePlay, ButtonName::BackgroundMusic);
}

void HUD::ChannelRewarded_Disable() {
    // Undoes the screen change that RadioBtn made when it put up the offer.
    ads::EnterScreen(ScreenName::GamePlay);
}

}  // namespace kerbside
