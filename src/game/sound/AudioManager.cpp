/*
 * Routes the game's sound through four audio sources of one shared player: two for loops, one for
 * effects and one for voice-overs. The first call to `Instance` may build the player, whose
 * `OnCreate` claims the single instance and loads the clip table. At the end, `PlaySound` and
 * `Say` look a clip up in that table and do nothing when none is found.
 */
#include "game/sound/AudioManager.h"

#include "engine/core/Catalog.h"

namespace kerbside {
namespace {

// An empty clip leaves the source's clip in place, so a loop that was stopped without erasing can
// be started again.
void PlayOn(AudioSource& source, AudioClipPtr audioClip) {
    if (audioClip) source.clip = std::move(audioClip);
    source.Play();
}

void StopOn(AudioSource& source, bool eraseClip) {
    source.Stop();
    if (eraseClip) source.clip = nullptr;
}

}  // namespace

Ref<AudioManager> AudioManager::Instance() {
    if (!Singleton::Instance()) {
        // Without a template nothing is made, and the caller gets an empty reference.
        if (const auto pattern = Catalog::Load<Template>(templatePath)) Instantiate(*pattern);
    }
    return Singleton::Instance();
}

void AudioManager::OnCreate() {
    ClaimInstance();
    audioClips = Catalog::Load<AudioClips>(AudioClips::path);
}

void AudioManager::PlayOneShot(AudioClipPtr audioClip) {
    sfxSource->PlayOneShot(std::move(audioClip));
}

void AudioManager::PlaySfx(AudioClipPtr audioClip) {
    if (sfxSource->IsPlaying()) sfxSource->Stop();
    sfxSource->clip = std::move(audioClip);
    sfxSource->Play();
}

void AudioManager::PlayDelay(AudioClipPtr audioClip, Seconds delay) {
    sfxSource->clip = std::move(audioClip);
    sfxSource->PlayDelayed(delay);
}

void AudioManager::StopSfx() {
    sfxSource->Stop();
}

void AudioManager::PlayLoop(AudioClipPtr audioClip) {
    PlayOn(*loopSource, std::move(audioClip));
}

void AudioManager::PlayLoop2(AudioClipPtr audioClip) {
    PlayOn(*loopSource2, std::move(audioClip));
}

void AudioManager::StopLoop(bool eraseClip) {
    StopOn(*loopSource, eraseClip);
}

void AudioManager::StopLoop2(bool eraseClip) {
    StopOn(*loopSource2, eraseClip);
}

void AudioManager::PlayVoiceOver(AudioClipPtr audioClip) {
    if (voiceOversSource->IsPlaying()) return;
    voiceOversSource->clip = std::move(audioClip);
    voiceOversSource->Play();
}

void AudioManager::StopVoiceOver() {
    voiceOversSource->Stop();
}

void AudioManager::PauseVoiceOver() {
    voiceOversSource->Pause();
}

void AudioManager::ResumeVoiceOver() {
    voiceOversSource->Play();
}

// Empty when there is no player, no table or no clip in that field, so a clip that is found also
// proves that the player exists.
AudioClipPtr Clip(ClipName name) {
    const Ref<AudioManager> player = AudioManager::Instance();
    return player && player->audioClips ? *player->audioClips.*name : nullptr;
}

void PlaySound(ClipName name) {
    if (AudioClipPtr clip = Clip(name)) AudioManager::Instance()->PlayOneShot(std::move(clip));
}

void PlayClick() {
    PlaySound(&AudioClips::uiButtonClick);
}

void Say(ClipName name) {
    if (AudioClipPtr clip = Clip(name)) AudioManager::Instance()->PlayVoiceOver(std::move(clip));
}

}  // namespace kerbside
