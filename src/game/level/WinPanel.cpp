#include "game/level/WinPanel.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/EndPanel.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

const Rect offlineAnchors{{0.2163713f, 0.00007871552f}, {0.7836286f, 1}};
constexpr int coinsPerLife = 10;
constexpr int levelsPerMilestone = 10;

struct Rewards {
    Modes mode;
    int coinsPerLevel;
    /// The item that is offered at each milestone up to the last, until the player owns it.
    const char* itemKey = nullptr;
    int lastMilestone = 0;
};

constexpr Rewards rewardsByMode[] = {
    {Modes::easy, 50, "Bus2", 20},     {Modes::hard, 50, "Curtain2", 30}, {Modes::traffic, 100, "Bus5", 20},
    {Modes::offroad, 100, "Bus4", 20}, {Modes::userCreative, 400},        {Modes::randomMaps, 400},
    {Modes::dailyChallenge, 200},
};

const Rewards& CurrentRewards() {
    return *std::ranges::find(rewardsByMode, MainMenu::mode, &Rewards::mode);
}

}  // namespace

void WinPanel::OnEnable() {
    endPanel::CentreWhenOffline(*BG, offlineAnchors);
    const ModeInfo& mode = CurrentMode();
    CalculateReward(mode.IsBuilt() ? 1 : mode.CurrentLevel(), CurrentRewards().coinsPerLevel);
    Percentagebar->SetActive(mode.IsNumbered());
    if (!mode.IsNumbered()) return;
    ShowProgress();
    OfferMilestoneItem();
}

void WinPanel::CalculateReward(int levelIndex, int rewardMultiplier) {
    const UIManager& ui = *UIManager::instance;
    levelreward = levelIndex * rewardMultiplier;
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
    Percentagebar->Child(0).Get<Image>()->fillAmount = InverseLerp(0, total, progress);
    Percentagebar->Child(1).Get<Text>()->text = fmt::format("{}/{}", progress, total);
}

void WinPanel::OfferMilestoneItem() {
    const Rewards& rewards = CurrentRewards();
    const int level = CurrentMode().CurrentLevel();
    const bool isMilestone = level % levelsPerMilestone == 0 && level <= rewards.lastMilestone;
    if (!LevelcompleteReward || !isMilestone || Preferences::GetInt(rewards.itemKey) == 1) return;
    ads::HideBanners();
    LevelcompleteReward->SetActive(true);
}

}  // namespace kerbside
