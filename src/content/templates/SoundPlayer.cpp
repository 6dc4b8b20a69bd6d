/*
 * Puts together the audio side of the game: the `AudioManager` object with its channels, the table
 * of clips it can be given, and single sources for the sounds of a vehicle. Effects and spoken
 * lines are looked up by name through `sounds`. Music loops are told apart from vehicle sounds by
 * their group, so each can be controlled without the other.
 */
#include "content/templates/SoundPlayer.h"

#include "content/kit/Sounds.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

void BuildSoundPlayer(Object& object) {
    object.name = "AudioManager";
    // Each call adds one more `AudioSource` to the same object, so the channels can play at once,
    // each with its own volume.
    const auto addChannel = [&](float volume) -> AudioSource& {
        AudioSource& source = object.Add<AudioSource>();
        source.volume = volume;
        return source;
    };
    // A loop is a plain channel that repeats and belongs to the music group. The effect and voice
    // channels skip this step, so they keep the source's default group and do not loop.
    const auto addLoop = [&](float volume) -> AudioSource& {
        AudioSource& source = addChannel(volume);
        source.loop = true;
        source.group = musicGroup;
        return source;
    };

    AudioManager& player = object.Add<AudioManager>();
    player.loopSource = addLoop(0.4f);
    player.loopSource2 = addLoop(0.5f);
    player.sfxSource = addChannel(0.8f);
    player.voiceOversSource = addChannel(1);
}

AudioClips MakeAudioClips() {
    using sounds::Effect;
    using sounds::Spoken;
    // Designated initializers must follow the order in which `AudioClips` declares its members, so
    // a new clip goes in at its declared place. `groundSound` starts with the same effect as
    // `defaultGroundSound`.
    return {
        .uiButtonClick = Effect("uiButtonClick"),
        .buyButtonClick = Effect("buyButtonClick"),
        .nextButtonClick = Effect("nextButtonClick"),
        .backButtonClick = Effect("backButtonClick"),
        .selectButtonClick = Effect("selectButtonClick"),
        .itemButtonClick = Effect("itemButtonClick"),
        .star = Effect("star"),
        .coins = Effect("coins"),
        .brakes = Effect("brakes"),
        .hit = Effect("hit"),
        .paint = Effect("paint"),
        .curtains = Effect("curtains"),
        .cityAmbience = Effect("cityAmbience"),
        .indicatorSwitchOn = Effect("indicatorSwitchOn"),
        .headLights = Effect("headLights"),
        .gearChangeSound = Effect("gearChangeSound"),
        .seatBeltSound = Effect("seatBeltSound"),
        .engineStartSound = Effect("engineStartSound"),
        .groundSound = Effect("defaultGroundSound"),
        .busSelect = Effect("busSelect"),
        .busNext = Effect("busNext"),
        .busPrevious = Effect("busPrevious"),
        .defaultGroundSound = Effect("defaultGroundSound"),
        .customizationBtnSound = Effect("customizationBtnSound"),
        .modeSelectionBtnSound = Effect("modeSelectionBtnSound"),
        .playBtnSound = Effect("playBtnSound"),
        .levelSelectionBtnSound = Effect("levelSelectionBtnSound"),
        .wearSeatBelt = Spoken("wearSeatBelt"),
        .indicators = Spoken("indicators"),
        .turnLeft = Spoken("turnLeft"),
        .turnRight = Spoken("turnRight"),
        .gotDrivingLicense = Spoken("gotDrivingLicense"),
        .keepPlaying = Spoken("keepPlaying"),
        .safeJourney = Spoken("safeJourney"),
        .careForWomen = Spoken("careForWomen"),
        .voiceFail = Spoken("voiceFail"),
        .voicePause = Spoken("voicePause"),
        .hitVoice = Spoken("hitVoice"),
        .spinnerSound = Effect("spinnerSound"),
        .AchievementSound = Effect("AchievementSound"),
        .TimeReward = Effect("TimeReward"),
    };
}

// Only prepares the source: it neither starts it nor makes it loop, so a caller that wants either
// does it through the returned reference. Several calls on one object add several sources.
AudioSource& AddCarSound(Object& object, std::string_view effect, float volume) {
    auto& source = object.Add<AudioSource>();
    source.clip = sounds::Effect(effect);
    source.group = carSoundsGroup;
    source.volume = volume;
    return source;
}

}  // namespace kerbside
