// What each watched reward video grants.

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/HUD.h"
#include "game/driving/VehicleHealthSystem.h"
#include "game/editor/UserCreativeCustomization.h"
#include "game/garage/Customization.h"
#include "game/garage/DecalsItems.h"
#include "game/garage/Garage.h"
#include "game/level/GameplayVideoPanel.h"
#include "game/level/PanelManager.h"
#include "game/level/PlayerBus.h"
#include "game/menu/DailyChallenge.h"
#include "game/menu/MainMenu.h"
#include "game/menu/ModeSelection.h"
#include "game/menu/Panels.h"
#include "game/progression/EnableReward.h"
#include "game/progression/SpinnerHandler.h"
#include "game/progression/Store.h"
#include "game/shell/AdsManager.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

void Report(std::string_view event) {
    FirebaseAnalyticsManager::SendAnalytics(event);
}

// Pays for the screen that is showing. The reward popup is tested first and returns at once, so no
// cash is added here in that case. Otherwise the first showing panel in the list is paid and the
// search ends, so one video pays at most once even with two panels open. With none of them
// showing, nothing is added or reported.
void GrantFreeCoins() {
    MainMenu& menu = *MainMenu::instance;
    if (IsShowing(menu.VideoReward)) {
        menu.TurnOffVideoReward();
        return Report("free_coins_start_popup");
    }
    // The order settles which event is sent when two panels show at once: with both the store and
    // the garage showing, the store's event goes out.
    const std::pair<Ref<Object>, std::string_view> offers[]{{menu.storePanel, "free_coins_store_reward"},
                                                            {menu.playPanel, "free_coins_main_reward"},
                                                            {menu.garagePanel, "free_coins_main_reward"},
                                                            {menu.notEnoughCoinsPanel, "not_enough_coins_reward"}};
    for (const auto& [panel, event] : offers) {
        if (!IsShowing(panel)) continue;
        // Only the notice about missing coins is closed; the other three panels stay open behind
        // the payment.
        if (panel == menu.notEnoughCoinsPanel) panel->SetActive(false);
        menu.AddCash(MainMenu::coinsForVideo);
        return Report(event);
    }
}

void SkipLevel() {
    Report("skip_level_reward");
    // A mode that is not numbered skips the saved progress, but still goes through the completion
    // events and on to the next step.
    if (const ModeInfo& mode = CurrentMode(); mode.IsNumbered()) {
        // The larger value is kept, so that skipping an old level cannot lower the progress: with
        // Progress() at 7, level 3 writes 7 again and level 8 writes 8.
        Preferences::SetInt(mode.progressKey, std::max(mode.Progress(), mode.CurrentLevel()));
    }
    AdsManager::LevelCompleteEvents();
    // Forces do not move a kinematic body, so the bus is held before the panel moves on.
    playerBus::Body().SetKinematic(true);
    PanelManager::instance->NextBtn();
}

// Sends the general event first and, in the easy and hard modes, a second one for the level: level
// 12 gives "lvl12_2x" in easy and "lvl12_2x_h" in hard. The other modes send the general event
// alone.
void DoubleCoins() {
    Report("double_coin_reward");
    if (MainMenu::mode == Modes::easy) Report(fmt::format("lvl{}_2x", MainMenu::Current_Level_Easy));
    if (MainMenu::mode == Modes::hard) Report(fmt::format("lvl{}_2x_h", MainMenu::Current_Level_Hard));
    PanelManager::instance->DoubleReward();
}

// No item is passed along, so Customization has to know by itself which one the video was for.
void GrantItem() {
    Report("customization_item_reward");
    Customization::instance->AcquireFocused();
}

void GrantEditorItem() {
    Report("user_creative_item_reward");
    UserCreativeCustomization::instance->AfterBuy();
}

// The event follows the unlock here and in the next two functions, so an unlock that throws is not
// reported. GrantItem and GrantEditorItem report first.
void GrantAllEnds() {
    UserCreativeCustomization::instance->UnlockAllEnds();
    Report("unlock_all_ends_reward");
}

void GrantAllProps() {
    UserCreativeCustomization::instance->UnlockAllProps();
    Report("unlock_all_props_reward");
}

void GrantAllWeather() {
    UserCreativeCustomization::instance->UnlockAllWeather();
    Report("unlock_all_weather_reward");
}

// The event goes out whether or not a PanelManager exists; only the revival itself depends on one.
void Revive() {
    Report(MainMenu::mode == Modes::dailyChallenge ? "revive_reward_daily_challenge" : "revive_reward");
    if (PanelManager::instance) PanelManager::instance->revivePanel->Get<GameplayVideoPanel>()->Revive();
}

void GrantAllFlags() {
    const AccessoryKind& flags = KindOf(AccessoryType::Flag);
    // Ownership is saved flag by flag, for indexes 0 up to count - 1, before the panel is reopened
    // below, so that whatever it reads as it opens is already up to date.
    for (int flag = 0; flag < flags.count; ++flag) Preferences::SetInt(flags.OwnedKey(flag), 1);
    MainMenu::flagCount = flags.count;
    // The screen needs refreshing only if it is open. The flag section is selected after the
    // reopening, and then the offer is closed.
    if (const MainMenu& menu = *MainMenu::instance; IsShowing(menu.customizationPanel)) {
        Reopen(*menu.customizationPanel);
        Customization::instance->PanelSelect(static_cast<int>(AccessoryType::Flag));
        menu.UnlockAllFlagsPopUp->SetActive(false);
    }
    Report("unlock_all_flag_reward");
}

// Serves the code DailyChallengeEntry. The similar DailyChallengeLevel goes to OpenDailyChallenge
// instead.
void RetryDailyChallenge() {
    Report("daily_challenge_penalty");
    MainMenu::instance->dailyChallenge->LoadChallenge();
}

void OpenDailyChallenge() {
    DailyChallenge::instance->Daily_ChallengeReward();
    Report("daily_challenge_unlock_rewarded");
}

void OpenOneMode() {
    // By mode card, from the first that can be locked.
    constexpr std::array events{"unlock_hard_mode", "unlock_offroad_mode", "unlock_user_creative_mode",
                                "unlock_traffic_mode", "unlock_random_levels_mode"};
    MainMenu& menu = *MainMenu::instance;
    // Card 0 has no event, so it is left out together with numbers past the list. Events start at
    // card 1, hence the subtraction below: card 2 opens cardModes[2] and reports events[1],
    // "unlock_offroad_mode".
    if (const int card = ModeSelection::modeToUnlock; card >= 1 && card <= std::ssize(events)) {
        const ModeInfo& mode = InfoOf(ModeSelection::cardModes[card]);
        mode.Open();
        // The mode is opened either way; the menu's flag is raised only for one that is built.
        if (mode.IsBuilt()) menu.ModeUnlockViaRewarded = true;
        Report(events[card - 1]);
    }
    // Reached for an out-of-range card too, so the offer closes in either case. The modes panel is
    // reopened after the unlock, so that it opens with the new state in place.
    menu.UnlockModePopUp->SetActive(false);
    Reopen(*menu.modesPanel);
    menu.environment->SetActive(false);
}

void GrantBus() {
    Garage::instance->BusReward();
}

void GrantSpin() {
    SpinnerHandler::instance->RewardofAdSpinner();
}

void GrantMilestoneItem() {
    EnableReward::instance->GiveReward();
}

void CountTowardsEveryMode() {
    // As long as this returns false, a video only makes the store show its count: no mode is
    // opened and no event is sent.
    if (!Store::CountModesVideo()) return Store::instance->ShowModesVideoCount();
    if (MainMenu::instance) {
        Store::instance->UnlockAllModes();
    } else {
        // With no main menu present, the modes are opened by a static call rather than through the
        // store's instance.
        Store::OpenEveryMode();
    }
    Report("rewarded_ad_watched");
}

void GrantDecal() {
    if (DecalsItems::instance) DecalsItems::instance->AfterRewardedAd();
}

void GrantSong() {
    HUD& hud = *HUD::instance;
    // Song 4 is stored as owned under "MusicUnlock4" and as the current choice under "SongNum".
    // Both are written before the radio is switched on, so that it can find them there.
    Preferences::SetInt(fmt::format("MusicUnlock{}", hud.SongValue), 1);
    Preferences::SetInt("SongNum", hud.SongValue);
    hud.RadioBtn(true);
    hud.ChannelOnRewarded->SetActive(false);
}

void RepairBus() {
    if (VehicleHealthSystem::instance) VehicleHealthSystem::instance->VehicleHealthReset();
}

// The switch names every code, so that a new code does not build until it has a grant.
void Grant(RewardCode code) {
    // The switch has no default, so a number that matches no enumerator would pass through it
    // without a trace. It is caught and logged here instead.
    if (EnumName(code).empty()) return Log::Warning("No reward has the code {}.", static_cast<int>(code));
    switch (code) {
        case RewardCode::FreeCoins: return GrantFreeCoins();
        case RewardCode::SkipLevel: return SkipLevel();
        case RewardCode::DoubleCoins: return DoubleCoins();
        case RewardCode::CustomizationItem: return GrantItem();
        case RewardCode::EditorItem: return GrantEditorItem();
        case RewardCode::Revive: return Revive();
        case RewardCode::AllFlags: return GrantAllFlags();
        case RewardCode::DailyChallengeEntry: return RetryDailyChallenge();
        case RewardCode::AllEnds: return GrantAllEnds();
        case RewardCode::AllProps: return GrantAllProps();
        case RewardCode::AllWeather: return GrantAllWeather();
        case RewardCode::OneMode: return OpenOneMode();
        case RewardCode::FreeBus: return GrantBus();
        case RewardCode::DailyChallengeLevel: return OpenDailyChallenge();
        case RewardCode::Spinner: return GrantSpin();
        case RewardCode::TenLevels: return GrantMilestoneItem();
        case RewardCode::EveryMode: return CountTowardsEveryMode();
        case RewardCode::RadioSong: return GrantSong();
        case RewardCode::Decal: return GrantDecal();
        case RewardCode::BusRepair: return RepairBus();
        case RewardCode::BannerBackground: return AdsManager::Instance()->BannerBG_PanelAfterBannerCloseButton();
    }
}

}  // namespace

// The reward is whatever MainMenu::rewardCheck holds at the moment of this call. Code that starts
// a video must therefore set it first and leave it unchanged until the reward arrives.
void AdsManager::GetReward() {
    Guarded([] { Grant(MainMenu::rewardCheck); });
}

}  // namespace kerbside
