/*
 * Turns the stored play time into a number of reached slots, draws the panel from that number, and
 * pays a slot when it is claimed. The slot index ties these together: it picks the prize, the
 * entry in each widget list and the preference key of the claim, so the lists must keep the order
 * of the prizes.
 */
#include "game/progression/TimeRewards.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/BusProperties.h"
#include "game/garage/Garage.h"
#include "game/menu/MainMenu.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

using Prize = TimeRewards::Prize;

constexpr Seconds celebrationTime = 3s;

// The index is part of the saved key, so reordering the prizes would attach old claims to other
// prizes.
std::string ClaimedKey(int slot) {
    return fmt::format("TimePlayedReward{}", slot);
}

bool IsClaimed(int slot) {
    return Preferences::GetInt(ClaimedKey(slot)) != 0;
}

// The count can stand for the first slots because the prizes are in ascending order of minutes. A
// stored 780 becomes 13 minutes, which passes 2, 5, 7, 10 and 12: five slots.
int SlotsReached() {
    const float timePlayed = Preferences::GetFloat("TimePlayedGamePlay") / 60;
    const auto isReached = [&](const Prize& prize) { return timePlayed >= prize.Minutes(); };
    return static_cast<int>(std::ranges::count_if(TimeRewards::prizes, isReached));
}

void Grant(const Prize& prize) {
    if (!prize.item) return MainMenu::instance->AddCash(prize.value);
    Preferences::SetInt(KindOf(*prize.item).OwnedKey(prize.value), 1);
    Garage::instance->ShownBus().Get<BusProperties>()->SetAccessories(*prize.item, prize.value);
}

}  // namespace

// Each time, so that a claimed mark still appears when the panel was closed before its celebration ended.
void TimeRewards::OnEnable() {
    const int reached = SlotsReached();
    // The label shows the last threshold passed, not the time itself: 12 at 13 minutes. With eight
    // ticks the bars then stand at 5 / 8 = 0.625.
    const int timePlayedReward = reached > 0 ? prizes.at(reached - 1).Minutes() : 0;
    currentTime->text = fmt::format("{}  min", timePlayedReward);
    radialTimePlayedFill->fillAmount = static_cast<float>(reached) / rewardToggles.size();
    horizontalTimePlayedFill->fillAmount = radialTimePlayedFill->fillAmount;
    TurnOnToggles(reached);
    RewardCheck();
}

void TimeRewards::TurnOnToggles(int num) {
    for (int slot = 0; slot < num; ++slot) rewardToggles.at(slot)->SetActive(true);
}

void TimeRewards::RewardCheck() {
    for (int slot = 0; slot < SlotsReached(); ++slot) {
        claimed.at(slot)->SetActive(IsClaimed(slot));
        claimBtn.at(slot)->SetActive(!IsClaimed(slot));
        rewardsAmount.at(slot)->SetActive(true);
        rewards.at(slot)->GetInChildren<Animator>()->SetEnabled(false);
    }
}

void TimeRewards::RewardClaim(float rewardTime) {
    const auto prize = std::ranges::find(prizes, rewardTime, &Prize::Minutes);
    const int slot = static_cast<int>(prize - prizes.begin());
    if (prize == prizes.end() || IsClaimed(slot)) return;
    Grant(*prize);
    // Saved before the celebration, so that closing the panel during it does not bring the claim
    // button back.
    Preferences::SetInt(ClaimedKey(slot), 1);

    PlaySound(&AudioClips::TimeReward);
    claimBtn.at(slot)->SetActive(false);
    rewardsAmount.at(slot)->SetActive(false);
    Run(TurnClaimedTxtOn(claimed.at(slot), rewards.at(slot)->GetInChildren<Animator>()));
}

Routine TimeRewards::TurnClaimedTxtOn(Ref<Object> mark, Ref<Animator> animator) {
    animator->SetEnabled(true);
    co_await Wait(celebrationTime);
    mark->SetActive(true);
    animator->SetEnabled(false);
}

}  // namespace kerbside
