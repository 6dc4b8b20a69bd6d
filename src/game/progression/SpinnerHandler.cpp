/*
 * Runs a prize wheel: draws a prize, turns the wheel to its segment, hands it over and then offers
 * another spin for a rewarded video. `EnableWheelSpinner` starts `Spin`, which ends in `Present`,
 * and `SettingObjects` clears the presentation five seconds later. `position` is the segment
 * reached, and `lag` is the angle by which the picture trails it, which `OnUpdate` eases towards
 * zero. The "spinner" preference is 1 once a spin has been used and 0 once a video has earned a
 * new one.
 */
#include "game/progression/SpinnerHandler.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/garage/AccessoryType.h"
#include "game/garage/Garage.h"
#include "game/menu/MainMenu.h"
#include "game/menu/Panels.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

using Prize = SpinnerHandler::Prize;

constexpr int fewestSteps = 20, mostSteps = 34;
constexpr Seconds presentationTime = 5s;
/// How fast the picture catches up with the steps, per second.
constexpr float easing = 7;

// Both ends can be drawn. The prizes between them must have consecutive values.
Prize DrawBetween(Prize first, Prize last) {
    return static_cast<Prize>(Random::Shared().Int(static_cast<int>(first), static_cast<int>(last) + 1));
}

/// Gives the item and fits it to the shown bus, unless the player has it already. Returns what to tell the player.
std::string GiveItem(AccessoryType type, int index, std::string_view noun) {
    const AccessoryKind& kind = KindOf(type);
    // A steering wheel counts as had only if it is fitted to the shown bus; the other kinds count
    // as soon as they are owned.
    const bool hasIt = type == AccessoryType::Steering ? kind.Choice(MainMenu::busNum) == index : kind.IsOwned(index);
    if (hasIt) return "Already Availed";
    Preferences::SetInt(kind.OwnedKey(index), 1);
    Preferences::SetInt(kind.ChoiceKey(MainMenu::busNum), index);
    return fmt::format("{} Unlocked", noun);
}

// Only the item prizes replace `text`; for coins or nothing, the caption stays as it was.
void Give(Prize prize, std::string& text) {
    switch (prize) {
        case Prize::FewCoins: MainMenu::instance->AddCash(SpinnerHandler::fewCoins); break;
        case Prize::Nothing: break;
        case Prize::Jackpot: MainMenu::instance->AddCash(SpinnerHandler::jackpot); break;
        case Prize::Decal: text = GiveItem(AccessoryType::Personalize, SpinnerHandler::prizeDecal, "Sticker"); break;
        case Prize::Paint: text = GiveItem(AccessoryType::Paint, SpinnerHandler::prizePaint, "Paint"); break;
        case Prize::SteeringWheel:
            text = GiveItem(AccessoryType::Steering, SpinnerHandler::prizeSteering, "Steering");
            break;
    }
}

bool IsOnboarding() {
    return MainMenu::instance->isSpinnerPanelEnableDuringOnBoarding;
}

}  // namespace

void SpinnerHandler::OnEnable() {
    if (!IsOnboarding()) ads::EnterScreen(ScreenName::SpinnerPanel);
    OfferSpin(Preferences::GetInt("spinner") != 1);
}

void SpinnerHandler::OnDisable() {
    // The menu may already be gone when the panel is disabled.
    if (MainMenu::instance) MainMenu::instance->isSpinnerPanelEnableDuringOnBoarding = false;
}

void SpinnerHandler::OnUpdate() {
    lag = Lerp(lag, 0.0f, easing * Time::Delta());
    // A step raises `position` by one and `lag` by one step's angle, so the picture does not jump
    // but glides on as `lag` shrinks. Wrapping `position` stays invisible only if all the segments
    // together make a full turn.
    Owner().SetLocalRotation(Euler(0, 0, position * stepDegrees - lag));
}

void SpinnerHandler::OfferSpin(bool isFree) {
    Spinner->interactable = isFree;
    Spinner->Owner().SetActive(isFree);
    WatchAdSpinner->Owner().SetActive(!isFree);
}

void SpinnerHandler::EnableWheelSpinner() {
    // Neither button may respond during a spin, or the player could start a second one or leave
    // midway. `SettingObjects` enables closing again.
    Spinner->interactable = SpinnerClose->interactable = false;
    Run(Spin());
    Preferences::SetInt("Firsttime", 1);
    if (Preferences::GetInt("Onedaysspin") == 1) Preferences::SetInt("Onedaysspin", 0);
    PlaySound(&AudioClips::spinnerSound);
    FirebaseAnalyticsManager::SendAnalytics("SpinWheelFree");
}

Routine SpinnerHandler::Spin() {
    const auto advance = [this](int steps) {
        position = (position + steps) % segments;
        lag += steps * stepDegrees;
    };
    // The upper bound is exclusive, so the added one lets 34 come up.
    const int steps = Random::Shared().Int(fewestSteps, mostSteps + 1);
    const Prize prize = DrawPrize();
    for (int step = 0; step < steps; ++step) {
        advance(1);
        co_await Wait(StepInterval(step, steps));
    }
    // Makes up the distance to the prize, so the random steps never decide the result. If there
    // were 6 segments, going from 4 to prize 1 would take (1 + 6 - 4) % 6 = 3 more steps. Adding
    // `segments` keeps the difference from being negative.
    advance((static_cast<int>(prize) + segments - position) % segments);
    Present(prize);
}

// While `randomReward` is false, one draw in ten is limited to the range from `Nothing` to
// `Paint`. The other nine use the full range, and seven in ten of those set the flag, after which
// this method draws from the full range.
Prize SpinnerHandler::DrawPrize() {
    const bool isMiddling = GetProbability(1);
    if (!isMiddling && !GetProbability(3)) randomReward = true;
    if (isMiddling && !randomReward) return DrawBetween(Prize::Nothing, Prize::Paint);
    return DrawBetween(Prize::FewCoins, Prize::SteeringWheel);
}

bool SpinnerHandler::GetProbability(int chance) {
    // The chance is in tenths: a chance of 3 succeeds on 8, 9 and 10 out of 1 to 10.
    return Random::Shared().Int(1, 11) > 10 - chance;
}

// Slows the wheel in two stages. Of 20 steps, 0 to 10 wait 0.1 s, 11 to 17 wait 0.15 s, and 18 and
// 19 wait 0.17 s.
Seconds SpinnerHandler::StepInterval(int step, int steps) {
    // `nearbyint` sends ties to the even number.
    if (step > std::nearbyint(steps * 0.85f)) return 0.17s;
    return step > std::nearbyint(steps * 0.5f) ? 0.15s : 0.1s;
}

void SpinnerHandler::Present(Prize prize) {
    const int segment = static_cast<int>(prize);
    // The texts start at the prize whose value is 1, one place earlier than the children of
    // `AnimatedParent`, so a prize's value must not be 0.
    Object& text = RewardText->Child(segment - 1);
    Give(prize, text.Get<Text>()->text);
    Preferences::SetInt("spinner", 1);
    text.SetActive(true);
    AnimatedParent->Child(segment).SetActive(true);
    TempPanel->SetActive(true);
    AnimatedParent->Get<Animator>()->Trigger("Start");
    OfferSpin(false);
    Schedule(*this, &SpinnerHandler::SettingObjects, presentationTime);
}

void SpinnerHandler::SettingObjects() {
    for (const Ref<Object>& parent : {AnimatedParent, RewardText}) {
        for (const Ref<Object>& child : parent->Children()) child->SetActive(false);
    }
    TempPanel->SetActive(false);
    // A bus puts on its stored items when it is shown.
    Reopen(Garage::instance->Owner());
    SpinnerClose->interactable = true;
}

void SpinnerHandler::WatchADtoSpin() {
    const ScreenName screen = IsOnboarding() ? ScreenName::Onboarding_FreeSpinPanel : ScreenName::SpinnerPanel;
    AdRevenueAnalytics::SetData(AdType::Rewarded, screen, ButtonName::SpinReward);
    // With no video loaded, the press shows nothing and the wheel stays as it is.
    if (!AdsManager::Instance()->IsRewardedLoaded()) return;
    FirebaseAnalyticsManager::SendAnalytics("SpinWheelAd");
    AdsManager::Instance()->ShowRewardedAd(RewardCode::Spinner);
}

void SpinnerHandler::RewardofAdSpinner() {
    OfferSpin(true);
    // Stored so that `OnEnable` still offers the earned spin if the panel is closed before it is
    // used.
    Preferences::SetInt("spinner", 0);
    SpinnerClose->interactable = true;
}

void SpinnerHandler::Close() {
    // Read before the panel is hidden, because `OnDisable` clears the flag.
    const bool wasOnboarding = IsOnboarding();
    PlaySound(&AudioClips::backButtonClick);
    panel->SetActive(false);
    MainMenu::instance->BackClickCounter();
    if (wasOnboarding) closedDuringOnboarding.Raise();
}

}  // namespace kerbside
