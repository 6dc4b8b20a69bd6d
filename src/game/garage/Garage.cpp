/*
 * Sells and grants the shown bus, and keeps the stored selection within range. Coins and a watched
 * video both go through `BusUnlock`, which acts on `MainMenu::busNum`, so that number has to stay
 * on the bus being paid for. `Select` leaves the garage for the mode panel.
 */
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

/// Plain terms for a bus that the list leaves out.
Garage::Terms TermsOf(const std::vector<Garage::Terms>& terms, int bus) {
    return bus >= 0 && bus < std::ssize(terms) ? terms[bus] : Garage::Terms{};
}

}  // namespace

void Garage::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void Garage::OnStart() {
    // The first bus costs nothing. It is stored before `TurnOnBus` reads the ownership, and an
    // existing value is left alone.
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
    // With six buses, a stored 6 or -1 gives bus 0.
    return bus >= 0 && bus < BusCount() ? bus : 0;
}

Object& Garage::ShownBus() const {
    return Owner().Child(MainMenu::busNum);
}

void Garage::ShowStoredBus() {
    // `ShownBus` goes by `busNum`, so the old bus must be hidden before the number changes.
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

    // The mode panel is already open by now, whether or not an ad is offered.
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
    // Reported one higher than the index: bus 2 is owned under `Bus2` but reported as `bus3`.
    FirebaseAnalyticsManager::SendAnalytics(fmt::format("bus{}", MainMenu::busNum + 1));
}

void Garage::BusUnlock() {
    const int bus = MainMenu::busNum;
    Preferences::SetInt(OwnedKey(bus), 1);
    Preferences::AddInt("BusesBought");
    busSelection->IsBought(true);
    // Stops at `busesForSale`: 4 becomes 5 and is stored, and 5 stays as it is.
    if (MainMenu::UnlockedBuses < busesForSale) Preferences::SetInt("UnlockedBuses", ++MainMenu::UnlockedBuses);
    if (const auto paint = TermsOf(terms, bus).paintIncluded)
        Preferences::SetInt(KindOf(AccessoryType::Paint).OwnedKey(*paint), 1);
}

void Garage::BusReward() {
    BusUnlock();
    FirebaseAnalyticsManager::SendAnalytics(fmt::format("bus{}video", MainMenu::busNum + 1));
}

void Garage::WatchVideo() {
    // A bus without a `videoButton` still has its video offered, just without the report data.
    if (const auto button = TermsOf(terms, MainMenu::busNum).videoButton) {
        AdRevenueAnalytics::SetData(AdType::Rewarded, ScreenName::Garage, *button);
    }
    ads::OfferRewardVideo(RewardCode::FreeBus);
}

}  // namespace kerbside
