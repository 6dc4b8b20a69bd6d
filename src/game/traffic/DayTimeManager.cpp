/*
 * Flips a saved flag at each start and dresses the scene to match. A stored 0 brings night and
 * saves 1; the next start reads 1, brings day and saves 0.
 */
#include "game/traffic/DayTimeManager.h"

#include "engine/render/RenderSettings.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

/// 1 when the last start was by night.
constexpr const char* daytimeKey = "Daytime";
constexpr Color dayFog = Color::Bytes(189, 219, 253);
constexpr Color nightFog = Color::Bytes(26, 33, 61);

}  // namespace

bool DayTimeManager::IsNightNext() {
    return Preferences::GetInt(daytimeKey) == 0;
}

void DayTimeManager::OnStart() {
    // Read before the flag is written; afterwards the answer would be the opposite.
    const bool night = IsNightNext();
    Preferences::SetInt(daytimeKey, night ? 1 : 0);
    RenderSettings& settings = RenderSettings::Get();
    settings.fog.color = night ? nightFog : dayFog;
    if (!night) return;

    for (const Ref<Object>& light : HeadLights) light->SetActive(true);
    settings.sky = NightSky;
    if (birds) birds->SetActive(false);
}

}  // namespace kerbside
