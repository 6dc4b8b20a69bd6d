/*
 * Prepares the bus and the traffic once, at start, then counts down from one random announcement
 * to the next, the first after 5 seconds. The countdown restarts even when the player drops the
 * announcement because another voice-over is playing.
 */
#include "game/traffic/CityLevelsManager.h"

#include "engine/core/Random.h"
#include "game/level/PlayerBus.h"
#include "game/shell/DevicePerformanceManager.h"
#include "game/sound/AudioManager.h"
#include "game/traffic/PlayerTrafficDetector.h"

namespace kerbside {

void CityLevelsManager::OnStart() {
    // The bus may come from another city level.
    playerBus::Get().GetOrAdd<PlayerTrafficDetector>().waiting = false;
    traffic->SetActive(!DevicePerformanceManager::IsLowEnd());
}

void CityLevelsManager::OnUpdate() {
    currentTime -= Seconds(Time::Delta());
    if (currentTime >= 0s) return;
    currentTime = randomSoundPlayTime;
    AudioManager::Instance()->PlayVoiceOver(Random::Shared().Pick(randomSounds));
}

}  // namespace kerbside
