#pragma once

#include "engine/audio/AudioClip.h"

namespace kerbside {

/// The game's table of named clips, a piece of content that the sound player loads.
struct AudioClips {
    static constexpr const char* path = "ScriptableObjects/AudioClips";

    // Buttons
    AudioClipPtr uiButtonClick, buyButtonClick, nextButtonClick, backButtonClick, selectButtonClick, itemButtonClick;

    // Effects
    AudioClipPtr star, coins, brakes, hit, paint, curtains, cityAmbience, indicatorSwitchOn, headLights;
    AudioClipPtr gearChangeSound, seatBeltSound, engineStartSound;
    /// Changes with the ground; every level starts it as `defaultGroundSound`.
    AudioClipPtr groundSound;
    AudioClipPtr busSelect, busNext, busPrevious, defaultGroundSound;
    AudioClipPtr customizationBtnSound, modeSelectionBtnSound, playBtnSound, levelSelectionBtnSound;

    // Voice-overs
    AudioClipPtr wearSeatBelt, indicators, turnLeft, turnRight, gotDrivingLicense, keepPlaying, safeJourney;
    AudioClipPtr careForWomen, voiceFail, voicePause, hitVoice;

    // Menu effects
    AudioClipPtr spinnerSound, AchievementSound, TimeReward;
};

}  // namespace kerbside
