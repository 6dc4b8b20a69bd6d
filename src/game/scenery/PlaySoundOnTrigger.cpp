/*
 * Plays the voice lines listed for the chosen sound, once.
 */
#include "game/scenery/PlaySoundOnTrigger.h"

#include "engine/physics/Collider.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

void PlaySoundOnTrigger::OnTriggerEnter(Collider& other) {
    if (hasSoundPlayed || !other.HasTag("Player")) return;
    // Set before the search, so an entry that finds no matching line uses up the trigger too.
    hasSoundPlayed = true;
    for (const SoundStuff& line : soundStuff) {
        if (line.sound == currentSound) AudioManager::Instance()->PlayVoiceOver(line.audio);
    }
}

}  // namespace kerbside
