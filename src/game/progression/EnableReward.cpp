/*
 * Offers one item for each listed mode at its milestone levels, and hands it over for a rewarded
 * video. `IsDue` tells whether an offer stands, `OnEnable` fills the panel, `WatchAdtoClaim`
 * starts the video and `GiveReward` stores the item. Each step looks the offer up again from the
 * current mode. Claiming and closing both end in `Leave`.
 */
#include "game/progression/EnableReward.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/AccessoryType.h"
#include "game/garage/Garage.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

constexpr int levelsPerMilestone = 10;
constexpr Seconds waitWhenOwned = 2s;

struct Offer {
    Modes mode;
    // The highest level that still brings the offer: 20 allows levels 10 and 20, but not 30.
    int lastMilestone;
    /// Otherwise it is a curtain.
    bool isBus;
    int index;
    // A pointer to a member, because the table is a constant and the textures belong to the panel.
    TexturePtr EnableReward::*picture;
    ButtonName button;

    std::string OwnedKey() const {
        return isBus ? Garage::OwnedKey(index) : KindOf(AccessoryType::Curtain).OwnedKey(index);
    }
    // One key holds the chosen bus, but the curtain is chosen separately for each bus.
    std::string ChoiceKey() const { return isBus ? "Bus" : KindOf(AccessoryType::Curtain).ChoiceKey(MainMenu::busNum); }
    bool IsOwned() const { return Preferences::GetInt(OwnedKey()) == 1; }
};

constexpr std::array<Offer, 4> offers{{
    {Modes::easy, 20, true, 2, &EnableReward::SchoolBus, ButtonName::UnlockVehicle_2},
    {Modes::hard, 30, false, 2, &EnableReward::curtains, ButtonName::Curtain_2},
    {Modes::traffic, 20, true, 5, &EnableReward::DoubleDecker, ButtonName::UnlockVehicle_5},
    {Modes::offroad, 20, true, 4, &EnableReward::VintageBus, ButtonName::UnlockVehicle_4},
}};

/// Null in a mode that has none.
const Offer* CurrentOffer() {
    const auto offer = std::ranges::find(offers, MainMenu::mode, &Offer::mode);
    return offer == offers.end() ? nullptr : &*offer;
}

}  // namespace

bool EnableReward::IsDue() {
    const Offer* offer = CurrentOffer();
    const int level = CurrentMode().CurrentLevel();
    // The null test must come first, as the later ones read the offer. In hard mode, level 30 is
    // due until the curtain is owned; 25 and 40 are not.
    return offer && level % levelsPerMilestone == 0 && level <= offer->lastMilestone && !offer->IsOwned();
}

void EnableReward::OnEnable() {
    ads::HideBanners();
    if (const Offer* offer = CurrentOffer()) {
        RewardedImage->texture = this->*offer->picture;
        RewardedText->text = offer->IsOwned() ? "You Already Own This REWARD" : "REWARD Unlocked";
        if (offer->IsOwned()) {
            Claim->SetActive(false);
            NotNow->Child(0).Get<Text>()->text = "Continue";
            // Set before the routine starts, since that reads it for its wait. With nothing to
            // claim, the only button left comes after 2 s.
            invokevalue = waitWhenOwned;
        }
    }
    Run(NotNowActive());
}

Routine EnableReward::NotNowActive() {
    co_await WaitReal(invokevalue);
    NotNow->SetActive(true);
}

void EnableReward::WatchAdtoClaim() {
    if (const Offer* offer = CurrentOffer()) {
        AdRevenueAnalytics::SetData(AdType::Rewarded, ScreenName::TenLevelsReward, offer->button);
    }
    // With no video loaded, the panel stays open and the player can still dismiss it.
    if (!AdsManager::Instance()->IsRewardedLoaded()) return;
    FirebaseAnalyticsManager::SendAnalytics("TenLevelsRewardClaim");
    AdsManager::Instance()->ShowRewardedAd(RewardCode::TenLevels);
}

void EnableReward::GiveReward() {
    if (const Offer* offer = CurrentOffer()) {
        Preferences::SetInt(offer->OwnedKey(), 1);
        // Ownership alone would not put the item to use; this also selects it.
        Preferences::SetInt(offer->ChoiceKey(), offer->index);
        // The end of a loan goes back to the previous bus, which would undo the choice.
        if (offer->isBus && Garage::HasLoan()) Preferences::SetInt("PreviousBus", offer->index);
    }
    // The panel closes even in a mode that has no offer.
    Leave();
}

void EnableReward::Close() {
    FirebaseAnalyticsManager::SendAnalytics("TenLevelsRewardNotnow");
    Leave();
}

void EnableReward::Leave() {
    ads::ShowLargeBanner(ScreenName::TenLevelsReward);
    Owner().SetActive(false);
}

}  // namespace kerbside
