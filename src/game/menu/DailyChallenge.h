#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class Text;

/// The menu's fifteen challenges, of which one more opens every day after a stored start date. It stands outside its
/// panel, so that the countdown also runs on the front page.
class DailyChallenge : public Component {
public:
    static inline Ref<DailyChallenge> instance;
    /// The chosen challenge, counted from 0.
    static inline int daily = 0;

    /// Its children are the challenges' buttons, in order.
    Ref<Object> LevelParent;
    /// For each challenge: its locked and open looks, its "not yet played" badge, and what it says while locked.
    std::vector<Ref<Object>> disabledStuff, enabledStuff, Alerts, lockedTxt;
    /// Each challenge's countdown, and the front page's. The parent of each is its frame.
    std::vector<Ref<Text>> timers;
    Ref<Text> mainMenuTimer;
    int levelsUnlocked = 1;

    static bool IsCompleted(int level);
    static void MarkCompleted(int level);

    /// Makes that the chosen challenge, without starting it.
    static void Choose(int level);
    void DailyLevelSelection(int level);
    void LoadChallenge();
    /// Offers a video that opens the next challenge now. `index` is that challenge's number, from 1.
    void WatchVideoForDailyChallenge(int index);
    void Daily_ChallengeReward();
    /// Brings the panel up to date with the calendar.
    void LevelsUnlockedNum();

private:
    void OnCreate() override;
    void OnStart() override { LevelsUnlockedNum(); }
    void OnUpdate() override;

    int LevelsOpenNow() const;
    void ShowLevel(int level);
    void ShowCountdown();

    /// The start date.
    DateTime oldTime;
    bool dailyChallengesUnlocked = false;
};

}  // namespace kerbside
