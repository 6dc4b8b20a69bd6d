/*
 * Scrolls the arrows' material and, in traffic mode, plays one voice line when the player enters.
 */
#include "game/scenery/ArrowMove.h"

#include "engine/physics/Collider.h"
#include "game/menu/MainMenu.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

void ArrowMove::OnPhysicsStep() {
    // Taken from the clock rather than added up, so arrows that share a material and a speed
    // agree.
    arrowMat->textureOffset.x = Time::Now() * scrollSpeed;
}

void ArrowMove::OnTriggerEnter(Collider& other) {
    if (hasSoundPlayed || !other.HasTag("Player") || MainMenu::mode != Modes::traffic) return;
    hasSoundPlayed = true;
    AudioManager::Instance()->PlayVoiceOver(direction == Direction::left ? leftAudio : rightAudio);
}

}  // namespace kerbside
