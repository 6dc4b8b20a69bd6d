/*
 * Counts a gift up one coin at a time. OnEnable picks the amount from UIManager's flags and resets
 * the count, and OnUpdate adds a coin whenever the delay has passed. Finish clears both flags and
 * sets Isupdate, which keeps OnUpdate idle until the widget is enabled again.
 */
#include "game/level/CoinsAward.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/HUD.h"
#include "game/level/UIManager.h"

namespace kerbside {

void CoinsAward::OnEnable() {
    UIManager& ui = *UIManager::instance;
    if (ui.isEngineStarted && !ui.IsRace) {
        Maxcash = HUD::engineGift;
    } else if (std::exchange(ui.IsSeatBelted, false)) {
        Maxcash = HUD::seatBeltGift;
    }
    Cash = 0;
    timeElapsed = 0;
    // A gift of 50 gives 0.02 s a coin; the lower bound of 1 avoids dividing by zero.
    delay = 1.0f / std::max(Maxcash, 1);
    Isupdate = false;

    temptext = Owner().GetInChildren<Text>();
    temptext->color = Color::white;
    Owner().GetInChildren<Image>()->color = Color::white;
    Owner().SetLocalPosition(Vec3(0));
}

void CoinsAward::OnUpdate() {
    if (Isupdate) return;
    if (Cash >= Maxcash) {
        Finish();
    } else if (timeElapsed > delay) {
        temptext->text = fmt::format("{}+", ++Cash);
        timeElapsed = 0;
    } else {
        timeElapsed += Time::Delta();
    }
}

void CoinsAward::Finish() {
    if (const auto animator = Owner().Get<Animator>()) animator->SetEnabled(true);
    temptext->color = HUD::giftColor;
    UIManager::instance->isEngineStarted = false;
    UIManager::instance->IsSeatBelted = false;
    Isupdate = true;
}

}  // namespace kerbside
