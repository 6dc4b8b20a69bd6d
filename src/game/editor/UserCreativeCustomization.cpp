/*
 * Runs the shop around one current item. Focus sets it, so that must happen before Buy, AfterBuy,
 * Select or UnlockAll, which all use it. Ownership is written to preferences and read back by the
 * item buttons, after which ShowOffer turns it into the right buttons. The unlock-all offer
 * depends instead on counters held by MainMenu.
 */
#include "game/editor/UserCreativeCustomization.h"

#include "engine/core/EnumName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/PropGenerator.h"
#include "game/editor/UserCreativeLevel.h"
#include "game/editor/UserCreativeObject.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

using ItemType = UserCreativeCustomization::AccessoryType;

/// With more owned than this, there is no offer to unlock them all.
constexpr int mostOwnedForOffer = 8;

struct Category {
    // Points at the menu's own counter, so ShowOffer reads its present value and UnlockAll can
    // write to it.
    int* ownedCount;
    ButtonName videoButton;
    RewardCode unlockAll;
};

const Category& CategoryOf(ItemType type) {
    // The type's value is the index here, so the entries must keep the order of AccessoryType.
    static constexpr std::array categories{
        Category{&MainMenu::endsCount, ButtonName::AllEnds, RewardCode::AllEnds},
        Category{&MainMenu::propsCount, ButtonName::AllProps, RewardCode::AllProps},
        Category{&MainMenu::weatherCount, ButtonName::AllWeather, RewardCode::AllWeather},
    };
    return categories.at(static_cast<int>(type));
}

bool CanAfford(const UserCreativeObject& item) {
    return Preferences::GetInt("cash") >= item.cost;
}

}  // namespace

// Props with index 5 is stored under "Props5".
std::string UserCreativeCustomization::OwnedKey(AccessoryType type, int index) {
    return fmt::format("{}{}", EnumName(type), index);
}

void UserCreativeCustomization::OnCreate() {
    ClaimOrEvict(instance, *this);
    ShowCash();
}

void UserCreativeCustomization::Focus(UserCreativeObject& obj) {
    PlayClick();
    // The old item loses its mark before the current one changes. If the same item is tapped
    // twice, ShowOffer marks it again.
    if (currentObject) currentObject->ShowFocus(false);
    currentObject = obj;
    ShowOffer();
    UserCreativeLevel::instance->PointAt(*selectBtn);

    if (obj.type == AccessoryType::Props) propGen->ChangeProps(obj.index);
    if (obj.type == AccessoryType::Ends) LevelGenerator::instance->GenerateStart(obj.index);
}

void UserCreativeCustomization::ShowOffer() {
    UserCreativeObject& item = *currentObject;
    item.ShowFocus(true);
    selectBtn->SetActive(item.IsBought);
    BuyBtn->SetActive(!item.IsBought);
    for (const Ref<Object>& offer : UserCreativeInApps) offer->SetActive(false);
    if (item.IsBought) return;

    // Owning 8 still shows the offer, owning 9 hides it.
    UserCreativeInApps.at(static_cast<int>(item.type))
        ->SetActive(*CategoryOf(item.type).ownedCount <= mostOwnedForOffer);
    // The first child is the coin button and the second the video button; IsSellable shows exactly
    // one of them. Without enough cash the coin button stays visible but cannot be tapped.
    Object& forCoins = BuyBtn->Child(0).Child(0);
    forCoins.SetActive(item.IsSellable);
    forCoins.Get<Button>()->interactable = CanAfford(item);
    priceText->text = std::to_string(item.cost);
    BuyBtn->Child(0).Child(1).SetActive(!item.IsSellable);
}

void UserCreativeCustomization::ShowCash() {
    cashText->text = std::to_string(Preferences::GetInt("cash"));
}

void UserCreativeCustomization::Buy() {
    const UserCreativeObject& item = *currentObject;
    if (!item.IsSellable) {
        // This only opens the offer; the item becomes owned in AfterBuy.
        ads::OfferRewardVideo(RewardCode::EditorItem, ScreenName::GamePlay, CategoryOf(item.type).videoButton);
    } else if (CanAfford(item)) {
        // Paid before AfterBuy, whose ShowCash reads the balance back: 500 less a cost of 200
        // shows 300.
        Preferences::AddInt("cash", -item.cost);
        AfterBuy();
    }
}

void UserCreativeCustomization::AfterBuy() {
    // Stored first, because ReadOwnership takes IsBought from this key and ShowOffer then picks
    // the select or the buy button by it.
    Preferences::SetInt(OwnedKey(currentObject->type, currentObject->index), 1);
    PlaySound(&AudioClips::buyButtonClick);
    currentObject->ReadOwnership();
    ShowOffer();
    ShowCash();
}

void UserCreativeCustomization::Select() {
    PlaySound(&AudioClips::selectButtonClick);
    LevelGenerator& generator = *LevelGenerator::instance;
    const UserCreativeObject& item = *currentObject;
    switch (item.type) {
        // The start piece was already placed by Focus; confirming it only counts it, which takes
        // LevelLimit from 0 to 1.
        case AccessoryType::Ends: ++generator.LevelLimit; break;
        case AccessoryType::Props: propGen->ActivateRoadProps(item.index); break;
        case AccessoryType::Weather: generator.Weather(item.index); break;
    }
    // The tabs are in the order of the types.
    UserCreativeLevel::instance->PanelSelect(static_cast<int>(item.type) + 1);
}

void UserCreativeCustomization::OfferAll(AccessoryType type) {
    ads::OfferRewardVideo(CategoryOf(type).unlockAll, ScreenName::GamePlay, CategoryOf(type).videoButton);
}

void UserCreativeCustomization::UnlockAll(AccessoryType type) {
    // The four free items are skipped, so keys 4 to 9 are written.
    for (int index = freeItems; index < itemsOfEachType; ++index) Preferences::SetInt(OwnedKey(type, index), 1);
    *CategoryOf(type).ownedCount = itemsOfEachType;
    // The buttons keep their own IsBought, so they must read the new keys before ShowOffer looks
    // at the current item.
    for (const auto& item : Owner().GetAllInChildren<UserCreativeObject>()) item->ReadOwnership();
    ShowOffer();
}

}  // namespace kerbside
