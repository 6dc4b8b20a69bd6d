/*
 * Derives the number of open challenges from a stored start date and draws it on the panel and the
 * front page. LevelsUnlockedNum reloads the stored state and redraws every level; OnUpdate calls
 * it when the count has changed, and redraws the countdown each frame. A video reward moves the
 * stored date back a day and runs the same refresh, so the calendar and the videos share one
 * mechanism. Once the last level opens, a stored 1 replaces the date.
 */
#include "game/menu/DailyChallenge.h"

#include <algorithm>

#include "engine/core/Calendar.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "game/shell/DevicePerformanceManager.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

using std::chrono::days;

constexpr const char* startDateKey = "OldDate";

const ModeInfo& Info() {
    return InfoOf(Modes::dailyChallenge);
}

std::string PlayedKey(int level) {
    return fmt::format("DailyAlert{}", level);
}

std::string CompletedKey(int level) {
    return fmt::format("DailyReward{}", level);
}

void StoreStartDate(DateTime date) {
    Preferences::SetString(startDateKey, EncodeDateTime(date));
}

/// A date that is missing or cannot be read becomes now.
DateTime StartDate() {
    if (const auto stored = DecodeDateTime(Preferences::GetString(startDateKey))) return *stored;
    const DateTime now = Time::LocalNow();
    StoreStartDate(now);
    return now;
}

}  // namespace

bool DailyChallenge::IsCompleted(int level) {
    return Preferences::Has(CompletedKey(level));
}

void DailyChallenge::MarkCompleted(int level) {
    if (!IsCompleted(level)) Preferences::SetInt(CompletedKey(level), 1);
}

void DailyChallenge::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void DailyChallenge::OnUpdate() {
    if (LevelsOpenNow() != levelsUnlocked) LevelsUnlockedNum();
    ShowCountdown();
}

void DailyChallenge::Choose(int level) {
    daily = level;
    // `daily` counts from 0 and the ads' level from 1, so choosing 0 is passed on as level 1.
    ads::SetLevelContext(level + 1);
}

void DailyChallenge::DailyLevelSelection(int level) {
    Choose(level);
    LoadChallenge();
}

void DailyChallenge::LoadChallenge() {
    Preferences::SetInt(PlayedKey(daily), 1);
    MainMenu::instance->StartLevel();
}

void DailyChallenge::WatchVideoForDailyChallenge(int index) {
    if (index >= 1 && index <= Info().Levels()) {
        // Index 3 gives Unlock_Level_1 + 2, so the enum has to keep the unlock buttons consecutive
        // and in level order.
        const auto button = static_cast<ButtonName>(static_cast<int>(ButtonName::Unlock_Level_1) + index - 1);
        ads::OfferRewardVideo(RewardCode::DailyChallengeLevel, ScreenName::DailyChallange, button);
    } else {
        ads::OfferRewardVideo(RewardCode::DailyChallengeLevel);
    }
}

void DailyChallenge::Daily_ChallengeReward() {
    // A start date that the clock has fallen behind would swallow the day that the video has earned.
    StoreStartDate(std::min(StartDate(), Time::LocalNow()) - days(1));
    LevelsUnlockedNum();
}

int DailyChallenge::LevelsOpenNow() const {
    if (dailyChallengesUnlocked) return Info().Levels();
    // Two days and five hours after the start, 2 + 1 = 3 levels are open. A clock set to before
    // the start gives a count of 0 or less, which the clamp lifts to 1.
    const auto daysGone = static_cast<int>(std::chrono::floor<days>(Time::LocalNow() - oldTime).count());
    return std::clamp(daysGone + 1, 1, Info().Levels());
}

void DailyChallenge::LevelsUnlockedNum() {
    dailyChallengesUnlocked = Preferences::GetInt(Info().progressKey) == 1;
    if (!dailyChallengesUnlocked) oldTime = StartDate();
    levelsUnlocked = LevelsOpenNow();
    if (levelsUnlocked == Info().Levels()) {
        // Storing this makes the unlocking permanent: a clock turned back later cannot lock the
        // levels again.
        Preferences::SetInt(Info().progressKey, 1);
        dailyChallengesUnlocked = true;
    }
    for (int level = 0; level < Info().Levels(); ++level) ShowLevel(level);
    mainMenuTimer->Owner().Parent()->SetActive(!dailyChallengesUnlocked && !DevicePerformanceManager::IsLowEnd());
    ShowCountdown();
}

void DailyChallenge::ShowLevel(int level) {
    const bool isOpen = level < levelsUnlocked;
    // At most one level is next. With 4 open it is index 4, which shows its countdown frame in
    // place of the locked text.
    const bool isNext = level == levelsUnlocked;
    LevelParent->Child(level).Get<Button>()->interactable = isOpen;
    disabledStuff.at(level)->SetActive(!isOpen);
    enabledStuff.at(level)->SetActive(isOpen);
    Alerts.at(level)->SetActive(isOpen && Preferences::GetInt(PlayedKey(level)) == 0);
    lockedTxt.at(level)->SetActive(!isNext);
    timers.at(level)->Owner().Parent()->SetActive(isNext);
}

void DailyChallenge::ShowCountdown() {
    // With everything open, `levelsUnlocked` equals the number of levels and would index one past
    // the last timer below.
    if (dailyChallengesUnlocked) return;
    // Whole seconds that are still to begin, so that a day runs from 23 : 59 : 59 down to 0 : 0 : 0.
    const std::chrono::hh_mm_ss left(oldTime + days(levelsUnlocked) - Time::LocalNow() - 1s);
    mainMenuTimer->text = timers.at(levelsUnlocked)->text =
        fmt::format("{0} : {1} : {2}   MIN", left.hours().count(), left.minutes().count(), left.seconds().count());
}

}  // namespace kerbside
