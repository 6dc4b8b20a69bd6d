/*
 * Runs the flight as a coroutine that goes on once a frame. Enabling the object starts it, so
 * SetActive fills in the position, text and speed before it switches the object on. Disabling the
 * object stops the flight, and the counter is then not refreshed.
 */
#include "game/level/CoinMove.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/level/UIManager.h"

namespace kerbside {
namespace {

constexpr float riseTime = 1;

/// In pixels: how far the text rises in a second, and how near to the counter it has to come.
float Step() {
    // On a screen 1200 pixels high this is 100 pixels.
    return Screen::Size().y / 12;
}

}  // namespace

void CoinMove::SetActive(Vec2 position, std::string txtContent, Color textColor, float flightSpeed) {
    Owner().Get<UiRect>()->SetScreenPosition(position);
    coinsTxt->text = std::move(txtContent);
    coinsTxt->color = textColor;
    speed = flightSpeed;
    Owner().SetActive(true);
}

void CoinMove::OnEnable() {
    coinCanvasGroup->alpha = 1;
    target = UIManager::instance->textCoins->Owner();
    Run(Fly());
}

Routine CoinMove::Fly() {
    UiRect& rect = *Owner().Get<UiRect>();
    for (float left = riseTime; left > 0; left -= Time::Delta()) {
        rect.SetScreenPosition(rect.ScreenPosition() + Vec2(0, Step() * Time::Delta()));
        co_await NextFrame();
    }
    const UiRect& counter = *target->Get<UiRect>();
    float runningSpeed = 0;
    while (glm::distance(rect.ScreenPosition(), counter.ScreenPosition()) > Step()) {
        // The share of the gap that is covered grows, so the text speeds up: at speed 1 and 0.02 s
        // a frame it covers 2% first, then 4% of what is left.
        runningSpeed += Time::Delta() * speed;
        rect.SetScreenPosition(Lerp(rect.ScreenPosition(), counter.ScreenPosition(), runningSpeed));
        co_await NextFrame();
    }
    UIManager::instance->UpdateCash();
    Owner().Destroy();
}

}  // namespace kerbside
