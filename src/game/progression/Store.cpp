/*
 * Offers reward videos for coins or for all modes, keeps the count of videos towards the modes,
 * and opens them. An offer only asks for a video under a reward code; counting and unlocking are
 * separate methods that the offers do not call. The count lives in the preferences, and the label
 * is written from there.
 */
#include "game/progression/Store.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/menu/Panels.h"
#include "game/shell/Ads.h"
#include "game/shell/AdsManager.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

constexpr const char* modesVideosKey = "unlock_all_modes_Rewarded";
/// Build indices.
constexpr int menuScene = 2, firstPlayScene = 3, lastPlayScene = 15;

// Hides the given markers, then those reached by other routes: in the menu one under the banner's
// background, in a play scene the second of the UIManager's own.
void HideAdTags(const std::vector<Ref<Object>>& AdTags) {
    for (const Ref<Object>& marker : AdTags) marker->SetActive(false);
    const int scene = Scenes::ActiveIndex();
    if (scene == menuScene) {
        AdsManager::Instance()->BannerBG_Panel->Child(0).Child(0).Child(1).SetActive(false);
        if (!AdTags.empty()) AdTags.front()->Get<Image>()->SetEnabled(false);
    } else if (scene >= firstPlayScene && scene <= lastPlayScene && UIManager::instance) {
        UIManager::instance->AdTags.at(1)->SetActive(false);
    }
}

}  // namespace

void Store::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void Store::OnStart() {
    if (unlock_all_modes_Rewarded_text) ShowModesVideoCount();
    if (!RemoteBool(RemoteKey::All_AD_Tag)) HideAdTags(AdTags);
}

void Store::WatchVideoForCoins() {
    const MainMenu& menu = *MainMenu::instance;
    // The store can lie over the other panels, so it is asked first, and the first panel that
    // shows names the screen. If none shows, no analytics data is set here, yet the video is still
    // offered.
    const std::pair<Ref<Object>, ScreenName> foremostFirst[]{{storePanel, ScreenName::Store},
                                                             {menu.playPanel, ScreenName::MainMenu},
                                                             {menu.garagePanel, ScreenName::Garage}};
    for (const auto& [panel, screen] : foremostFirst) {
        if (!IsShowing(panel)) continue;
        AdRevenueAnalytics::SetData(AdType::Rewarded, screen, ButtonName::GetFreeCoin);
        break;
    }
    ads::OfferRewardVideo(RewardCode::FreeCoins);
}

void Store::unlock_all_modes_Rewarded() {
    ads::OfferRewardVideo(RewardCode::EveryMode, ScreenName::ModeSelection, ButtonName::UnlockAllModes);
}

bool Store::CountModesVideo() {
    // With a goal of 3, counts of 1 and 2 give false, 3 and above give true.
    return Preferences::AddInt(modesVideosKey) >= videosForEveryMode;
}

void Store::ShowModesVideoCount() {
    // The count goes on past the goal, and the label says so.
    unlock_all_modes_Rewarded_text->text =
        fmt::format("Unlock All Modes Using Rewarded ({}/{})", Preferences::GetInt(modesVideosKey), videosForEveryMode);
}

void Store::OpenEveryMode() {
    // The other modes are open from the first start.
    for (const Modes mode : {Modes::hard, Modes::userCreative, Modes::traffic, Modes::randomMaps}) InfoOf(mode).Open();
}

void Store::UnlockAllModes() {
    // The modes are opened before a panel is reopened, so that it comes back to the new state.
    // With neither panel showing they are still opened, but no event is sent.
    OpenEveryMode();
    MainMenu& menu = *MainMenu::instance;
    if (IsShowing(storePanel)) {
        Reopen(*storePanel);
        FirebaseAnalyticsManager::SendAnalytics("store_unlockmode");
        // The store opens over the mode cards, which must not be found still locked when it closes.
        if (IsShowing(menu.modesPanel)) Reopen(*menu.modesPanel);
    } else if (IsShowing(menu.modesPanel)) {
        Reopen(*menu.modesPanel);
        menu.environment->SetActive(false);
        FirebaseAnalyticsManager::SendAnalytics("modeselect_unlockmode");
    }
}

void Store::ShowLargeBanner() {
    ads::ShowLargeBanner(ScreenName::Complete);
}

void Store::ShowSmallBanner() {
    ads::ShowSmallBanner(ScreenName::MainMenu);
}

}  // namespace kerbside
