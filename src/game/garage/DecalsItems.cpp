/*
 * Offers the first decals, with `indexItem` as the focus that buying acts on. `Buy` charges coins
 * or offers a video, and a watched video is granted through `AfterRewardedAd`. Both ways lead to
 * `OwnFocused`, which stores the decal and has `LatestStatus` move the focus on.
 */
#include "game/garage/DecalsItems.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/garage/AccessoryType.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

constexpr const AccessoryKind& decals = KindOf(AccessoryType::Personalize);
constexpr std::array<ButtonName, DecalsItems::forVideo> videoButtons{ButtonName::Decal_0, ButtonName::Decal_1,
                                                                     ButtonName::Decal_2, ButtonName::Decal_3};

}  // namespace

void DecalsItems::LatestStatus() {
    for (int index = 0; index < offered; ++index) {
        const bool isOwned = decals.IsOwned(index);
        Price.at(index)->SetActive(!isOwned);
        Bought.at(index)->SetActive(isOwned);
        if (isOwned) Owner().Child(index).Get<Button>()->interactable = false;
        // Focusing sets `indexItem`, so just the first unowned decal takes it.
        if (!isOwned && indexItem == none) Personalizeitems(index);
    }
    // No focus after the loop means that every decal on offer is owned, so the buy button goes.
    if (indexItem != none) return;
    Ad->Parent()->SetActive(false);
    ContinueButton->Get<UiRect>()->anchoredPosition.x = 0;
}

void DecalsItems::Personalizeitems(int index) {
    indexItem = index;
    if (index < 0 || index >= offered) return;
    for (const Ref<Object>& mark : Hover) mark->SetActive(mark == Hover.at(index));
    // Decals 0 to 3 show the video text, and 4 to 7 the price.
    BuyButtonText->text = index < forVideo ? "Watch Ad to buy" : fmt::format("{} Coins", cost);
    Ad->SetActive(index < forVideo);
}

void DecalsItems::Buy() {
    errorMsg->text.clear();
    if (indexItem == none) return;
    if (indexItem < forVideo) {
        if (!ads::OfferRewardVideo(RewardCode::Decal, ScreenName::Onboarding_Decal, videoButtons.at(indexItem))) {
            errorMsg->text = "Video Ad not available!";
        }
    } else if (Preferences::GetInt("cash") < cost) {
        errorMsg->text = "Cash insufficient!";
    } else {
        MainMenu::instance->AddCash(-cost);
        OwnFocused();
    }
}

void DecalsItems::AfterRewardedAd() {
    if (indexItem != none) OwnFocused();
}

void DecalsItems::OwnFocused() {
    Preferences::SetInt(decals.OwnedKey(indexItem), 1);
    // Cleared before the refresh, or the focus would stay on the decal just gained. With 0 and 1
    // owned, it moves to 2.
    indexItem = none;
    LatestStatus();
}

}  // namespace kerbside
