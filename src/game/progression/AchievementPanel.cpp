/*
 * Holds the table of lifetime achievements and switches the panel between its two pages. Rows find
 * their `Goal` by enumerator, and the goal does the showing and paying. The panel opens on the
 * daily page, whichever was shown last.
 */
#include "game/progression/AchievementPanel.h"

#include "engine/core/EnumName.h"
#include "engine/ui/Image.h"
#include "game/garage/Garage.h"
#include "game/menu/Modes.h"
#include "game/menu/SavedGame.h"

namespace kerbside {
namespace {

using enum AchievementPanel::Achievements;
using enum Goal::Measure;

// The target and the counter both come from the mode's own data, while the claim is stored under
// the enumerator's name, so claiming leaves the mode's progress untouched.
Goal EveryLevel(AchievementPanel::Achievements achievement, std::string_view title, Modes mode, int coins) {
    return {EnumName(achievement), title, Count, InfoOf(mode).Levels(), coins, InfoOf(mode).progressKey};
}

}  // namespace

// Goals may share a counter: with 25000 in "cashSpent", the goal of 20000 can be claimed while the
// goal of 40000 is still at 25000.
const Goal& AchievementPanel::GoalOf(Achievements achievement) {
    // In the order of the enumeration.
    static const Goal goals[]{
        {EnumName(OneHourGameplay), "Play The Game For 1 Hour:  ", Minutes, 60, 4000, "TimePlayed"},
        EveryLevel(EasyModeComplete, "Complete all Levels of Easy Mode:  ", Modes::easy, 4500),
        EveryLevel(HardModeComplete, "Complete all Levels of Hard Mode:  ", Modes::hard, 5000),
        EveryLevel(OffroadModeComplete, "Complete all Levels of Offroad Mode:  ", Modes::offroad, 6000),
        EveryLevel(TrafficModeComplete, "Complete all Levels of Traffic Mode:  ", Modes::traffic, 7000),
        {EnumName(TwentyUserCreativeLevels), "Create 20 Levels in User Creative Mode:  ", LimitedCount, 20, 6500,
         "UserCreatedLevel", "+"},
        {EnumName(BuyAllBuses), "Buy All Buses:  ", Count, Garage::busesForSale, 9000, "BusesBought"},
        {EnumName(SpendTwentyThousandCoins), "Spend 20 thousand coins:  ", LimitedCount, 20000, 8000, "cashSpent"},
        {EnumName(SpendFourtyThousandCoins), "Spend 40 thousand coins:  ", LimitedCount, 40000, 10000, "cashSpent"},
        {EnumName(BuyTenCustomizations), "Buy Ten Items To Customize Your Buses:  ", LimitedCount, 10, 7000,
         "CustomizationBuy"},
    };
    // The enumerator's value is the index, so an entry added to only one of the two lists would
    // shift those after it.
    return goals[static_cast<int>(achievement)];
}

void AchievementPanel::OnEnable() {
    savedGame::WriteStartDate();
    DailyTasksBtn();
}

void AchievementPanel::ShowPage(bool daily) {
    dailyTasksPanel->SetActive(daily);
    achievementsPanel->SetActive(!daily);
    dailyTasksBtnImg->color = daily ? yellowSprite : greySprite;
    achievementsBtnImg->color = daily ? greySprite : yellowSprite;
}

}  // namespace kerbside
