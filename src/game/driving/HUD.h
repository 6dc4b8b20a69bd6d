#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace kerbside {

class Animator;
class Image;
class Text;

/// The panel that is up while the player drives. It answers the buttons on it, the radio's among them.
class HUD : public Component {
public:
    /// Coins for starting the engine with its button, and for fastening the seat belt.
    static constexpr int engineGift = 20;
    static constexpr int seatBeltGift = 10;
    static constexpr Color giftColor{0, 1, 0, 1};

    static inline Ref<HUD> instance;

    /// The drive and reverse marks of the gear button.
    Ref<Object> blac_spot_D, blac_spot_R;
    Ref<Object> startEngine;
    Ref<Object> seatBelt, seatBeltNotification;
    /// The lamps and wipers, and the indicators, which the traffic and offroad modes have.
    Ref<Object> additionalControls, GroupsBtns;
    Ref<Object> DamageButton;
    Ref<Text> levelNum;

    std::vector<AudioClipPtr> songs;
    /// The first child of its first child is the text that names the song.
    Ref<Object> MusicTray;
    Ref<Image> MusicPlayBtnImage;
    TexturePtr MusicTray_Play, MusicTray_Pause;
    Ref<Object> arrowImg;
    /// The offer of a locked song for a reward video, and that song.
    Ref<Object> ChannelOnRewarded;
    int SongValue = -1;

    void StartEngine();
    void SeatBelt();
    void HeadLightsBtn();
    void WipersBtn();
    void LeftIndicator();
    void RightIndicator();
    void DoubleIndicators();
    /// Flips the reverse lights.
    void Dimmer();
    void Gear();
    /// The reverse beeper, which follows the gas pedal.
    void Reverse(bool state);
    void Speed();
    void Camera();
    /// 1 for the wheel, 0 for the arrows.
    void Controls(int state);
    void Pause();
    void isTouched(bool value);

    /// With `start`, plays the stored song; otherwise steps to the next one. A locked song is offered instead.
    void RadioBtn(bool start);
    /// Makes the next step go backwards.
    void PreviousBtnClick() { isPreiviousSong = true; }
    void SongsArrow();
    /// Slides the radio tray in or out.
    void MusicTrayFunction();
    void MusicTray_PlayStop();
    void Channel_WatchVideo();
    void ChannelRewarded_Disable();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { CancelScheduled(*this, &HUD::StartingPlaySound); }

    void StartingPlaySound();
    void seatBeltNotificationOff() { seatBeltNotification->SetActive(false); }
    bool IsSong(int song) const;
    void ShowRadioState();

    Ref<Animator> MusicTrayAnimator;
    bool isPreiviousSong = false;
};

}  // namespace kerbside
