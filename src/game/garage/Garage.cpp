#include "game/garage/Garage.h"

#include "game/garage/AccessoryType.h"
#include "game/garage/BusSelection.h"
#include "game/menu/MainMenu.h"
#include "game/menu/Panels.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

/// The paints that come with buses 1 to 4.
constexpr std::array paintsIncluded{1, 5, 4, 7};
/// For buses 1 to 5.
constexpr std::array videoButtons{ButtonName::UnlockVehicle_1, ButtonName::UnlockVehicle_2, ButtonName::UnlockVehicle_3,
                                  ButtonName::UnlockVehicle_4, ButtonName::UnlockVehicle_5};

}  // namespace

void Garage::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void Garage::OnStart() {
    if (!Preferences::Has(OwnedKey(0))) Preferences::SetInt(OwnedKey(0), 1);
    busSelection->TurnOnBus();
}

std::string Garage::OwnedKey(int bus) {
    return fmt::format("Bus{}", bus);
}

bool Garage::HasLoan() {
    return Preferences::GetInt("TryOnceBus") != noLoan;
}

int Garage::StoredBus() const {
    const int bus = Preferences::GetInt("Bus");
    return bus >= 0 && bus < BusCount() ? bus : 0;
}

Object& Garage::ShownBus() const {
    return Owner().Child(MainMenu::busNum);
}

void Garage::ShowStoredBus() {
    ShownBus().SetActive(false);
    MainMenu::busNum = StoredBus();
    ShownBus().SetActive(true);
}

void Garage::Select() {
    MainMenu& menu = *MainMenu::instance;
    PlaySound(&AudioClips::selectButtonClick);
    menu.modesPanel->SetActive(true);
    menu.environment->SetActive(false);
    menu.garagePanel->SetActive(false);
    FirebaseAnalyticsManager::SendAnalytics("select_btn");

    const FlowInterAds_Class& flow = menu.FlowInterAd_Object;
    const auto kind = FlowInterAds_Class::KindOf(flow.HF_InterAd_GarageButton, flow.InterAd_GarageButton);
    if (kind && ads::OfferInterstitial(*kind, ScreenName::Garage)) menu.BackClickCounterAdDisable = true;
}

void Garage::Buy() {
    PlaySound(&AudioClips::buyButtonClick);
    const int price = prices.at(MainMenu::busNum);
    if (Preferences::GetInt("cash") < price) return SetShowing(MainMenu::instance->storePanel, true);
    Preferences::AddInt("cashSpent", price);
    BusUnlock();
    MainMenu::instance->AddCash(-price);
    FirebaseAnalyticsManager::SendAnalytics(fmt::format("bus{}", MainMenu::busNum + 1));
}

void Garage::BusUnlock() {
    const int bus = MainMenu::busNum;
    Preferences::SetInt(OwnedKey(bus), 1);
    Preferences::AddInt("BusesBought");
    busSelection->IsBought(true);
    if (MainMenu::UnlockedBuses < busesForSale) Preferences::SetInt("UnlockedBuses", ++MainMenu::UnlockedBuses);
    if (bus >= 1 && bus <= std::ssize(paintsIncluded)) {
        Preferences::SetInt(KindOf(AccessoryType::Paint).OwnedKey(paintsIncluded[bus - 1]), 1);
    }
}

void Garage::BusReward() {
    BusUnlock();
    FirebaseAnalyticsManager::SendAnalytics(fmt::format("bus{}video", MainMenu::busNum + 1));
}

void Garage::WatchVideo() {
    const int bus = MainMenu::busNum;
    if (bus >= 1 && bus <= std::ssize(videoButtons)) {
        AdRevenueAnalytics::SetData(AdType::Rewarded, ScreenName::Garage, videoButtons[bus - 1]);
    }
    ads::OfferRewardVideo(RewardCode::FreeBus);
}

}  // namespace kerbside
