#include "game/level/CrashIndicator.h"

#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/level/UIManager.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

constexpr int crashCost = 10;
constexpr Color costColor{1, 0.92156863f, 0.015686275f, 1};
/// A hit that the camera does not see is marked this far inside the screen.
constexpr float screenMargin = 0.15f;

}  // namespace

void CrashIndicator::SetActive(Vec2 position) {
    Owner().Get<UiRect>()->SetScreenPosition(glm::clamp(position, screenMargin, 1 - screenMargin) * Screen::Size());
    Owner().SetActive(true);
}

void CrashIndicator::TurnOnCoinsAdd() {
    Preferences::AddInt("cash", -crashCost);
    if (UIManager::instance) {
        const Vec2 position = Owner().Get<UiRect>()->ScreenPosition();
        UIManager::instance->TurnOnCoins(position, std::to_string(-crashCost), costColor);
    }
    Owner().SetActive(false);
}

}  // namespace kerbside
