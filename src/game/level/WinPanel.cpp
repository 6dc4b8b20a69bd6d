/*
 * Adds a level part and a lives part into the reward, shows the sums and pays the total into the
 * stored cash. All of this hangs on the panel being enabled, and each enabling pays, so it should
 * happen once for a finished level. Modes with numbered levels go on to the progress bar and, when
 * one is due, the item offer.
 */
#include "game/level/WinPanel.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/EndPanel.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/progression/EnableReward.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

const Rect offlineAnchors{{0.2163713f, 0.00007871552f}, {0.7836286f, 1}};
constexpr int coinsPerLife = 10;

struct Rewards {
    Modes mode;
    int coinsPerLevel;
};

constexpr Rewards rewardsByMode[] = {
    {Modes::easy, 50},          {Modes::hard, 50},        {Modes::traffic, 100},        {Modes::offroad, 100},
    {Modes::userCreative, 400}, {Modes::randomMaps, 400}, {Modes::dailyChallenge, 200},
};

const Rewards& CurrentRewards() {
    // Each mode that can reach this panel needs a row, because the search result is dereferenced
    // without a test.
    return *std::ranges::find(rewardsByMode, MainMenu::mode, &Rewards::mode);
}

}  // namespace

void WinPanel::OnEnable() {
    endPanel::CentreWhenOffline(*BG, offlineAnchors);
    const ModeInfo& mode = CurrentMode();
    // Built modes count as level 1, so their level part is a flat 400.
    CalculateReward(mode.IsBuilt() ? 1 : mode.CurrentLevel(), CurrentRewards().coinsPerLevel);
    Percentagebar->SetActive(mode.IsNumbered());
    if (!mode.IsNumbered()) return;
    ShowProgress();
    if (EnableReward::IsDue()) LevelcompleteReward->SetActive(true);
}

void WinPanel::CalculateReward(int levelIndex, int rewardMultiplier) {
    const UIManager& ui = *UIManager::instance;
    // Level 7 in the easy mode gives 7 x 50 = 350. With five life icons and two hits the lives add
    // 3 x 10 = 30, for a total of 380.
    levelreward = levelIndex * rewardMultiplier;
    // The cast keeps the subtraction signed, as size() is unsigned.
    lifereward = (static_cast<int>(ui.Life.size()) - ui.HitCounter) * coinsPerLife;
    totalreward = levelreward + lifereward;
    levelRewardText->text =
        fmt::format("LEVEL {0} REWARD : {1} x {0} : {2}", levelIndex, rewardMultiplier, levelreward);
    lifeRewardText->text = fmt::format("LIVES LEFT BONUS : {}", lifereward);
    totalRewardText->text = fmt::format("TOTAL : {}", totalreward);
    Preferences::AddInt("cash", totalreward);
}

void WinPanel::ShowProgress() {
    const int progress = CurrentMode().Progress();
    const int total = *CurrentMode().total;
    // At 15 of 60 the bar fills to 0.25 and its text reads 15/60.
    Percentagebar->Child(0).Get<Image>()->fillAmount = InverseLerp(0, total, progress);
    Percentagebar->Child(1).Get<Text>()->text = fmt::format("{}/{}", progress, total);
}

}  // namespace kerbside
