// The analytics events that mark the start and the end of a level.

#include "game/level/UIManager.h"
#include "game/menu/DailyChallenge.h"
#include "game/menu/MainMenu.h"
#include "game/shell/AdsManager.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

/// Daily challenges are reported counting from 0.
std::string WithLevel(std::string_view event) {
    const ModeInfo& info = CurrentMode();
    // Built modes send the bare event name. The others get a number on the end: an event "Start"
    // at level 3 becomes "Start3".
    if (info.IsBuilt()) return std::string(event);
    return fmt::format("{}{}", event, info.IsNumbered() ? info.CurrentLevel() : DailyChallenge::daily);
}

// An empty name means that the mode has no such event, and nothing is sent. The test comes before
// the number is added, since the result would no longer be empty.
void SendIfNamed(std::string_view event) {
    if (!event.empty()) FirebaseAnalyticsManager::SendAnalytics(WithLevel(event));
}

}  // namespace

void AdsManager::LevelStartEvents() {
    SendIfNamed(CurrentMode().startEvent);
}

void AdsManager::LevelCompleteEvents() {
    const UIManager& ui = *UIManager::instance;
    // Easy mode keeps its hits in a counter of its own.
    const int hits = MainMenu::mode == Modes::easy ? ui.HitCounterForEasyMode : ui.HitCounter;
    const FirebaseAnalyticsManager::Parameters parameters{
        {"hitCount", fmt::format("hitCount_{}", hits)},
        {"Speed_Gear", fmt::format("Speed_Gear_{}X", Preferences::GetInt("PlayerSpeed") + 1)},
    };
    FirebaseAnalyticsManager::SendAnalytics(WithLevel(CurrentMode().completeEvent), parameters);
}

void AdsManager::LevelFailEvents() {
    SendIfNamed(CurrentMode().failEvent);
}

}  // namespace kerbside
