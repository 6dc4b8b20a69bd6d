/*
 * Works out a goal's progress from the preferences, draws it in a row and pays its coins. One key
 * may hold both the count and the claim, so the claim is tested before the progress is read.
 */
#include "game/progression/Goal.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenu.h"
#include "platform/Preferences.h"

namespace kerbside {

bool Goal::IsClaimed() const {
    return Preferences::GetInt(key) < 0;
}

float Goal::Progress() const {
    const std::string_view source = counter.empty() ? key : counter;
    // For example, 1500 stored seconds and 300 since launch make 30 minutes.
    const float value = measure == Measure::Minutes ? (Preferences::GetFloat(source) + Time::Now()) / 60
                                                    : static_cast<float>(Preferences::GetInt(source));
    return measure == Measure::Count ? value : std::clamp<float>(value, 0, target);
}

bool Goal::Show(const GoalRow& row) const {
    const bool isClaimed = IsClaimed();
    const float progress = isClaimed ? target : Progress();
    row.currentValueTxt->text =
        fmt::format("{}({:.0f}/{}{})", title, std::floor(progress), isClaimed ? "" : targetSign, target);
    // Clamped because a `Count` goal can exceed its target.
    row.filledImage->fillAmount = std::clamp(progress / target, 0.0f, 1.0f);
    row.claimedStuff->SetActive(isClaimed);
    row.unClaimedStuff->SetActive(!isClaimed);
    return !isClaimed && progress >= target;
}

void Goal::Pay(const GoalRow& row) const {
    if (IsClaimed()) return;
    MainMenu::instance->AddCash(coins);
    Preferences::SetInt(key, -1);
    // Drawn after the claim is stored, so the row turns to claimed and the button goes dead.
    row.rewardBtn->interactable = Show(row);
}

}  // namespace kerbside
