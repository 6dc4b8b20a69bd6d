/*
 * Runs the customisation screen around one focused item. `PanelSelect` shows a tab's page, whose
 * items can claim `currentObject` as they appear, and `Focus` then fits the item if it is owned or
 * previews it with its price. `Buy` takes coins or offers a video, and `AcquireFocused` stores the
 * ownership and fits the item. Leaving the screen puts the bus back to its stored choices.
 */
#include "game/garage/Customization.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumName.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/BusProperties.h"
#include "game/garage/CustomizableObject.h"
#include "game/garage/Garage.h"
#include "game/garage/GarageCamera.h"
#include "game/menu/MainMenu.h"
#include "game/menu/Panels.h"
#include "game/progression/DailyTasks.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

/// The camera glides down from this much higher as the screen is left.
constexpr float cameraLift = 10;

// Rows are found by casting the `AccessoryType`, so they must keep its order. A missing row would
// still compile and leave a null `ownedCount` at the end.
struct Tab {
    int* ownedCount;
    int viewpoint;
    ClipName previewSound;
    /// With an index, names a video item's button in the ad reports.
    std::string_view adButton;
    bool logsVideo = false;
};

/// By `AccessoryType`.
constexpr std::array<Tab, accessoryKinds.size()> tabs{{
    {&MainMenu::paintCount, 0, &AudioClips::paint, "Paint"},
    {&MainMenu::steeringCount, 0, &AudioClips::itemButtonClick, "Steering", true},
    {&MainMenu::TyreCount, 1, &AudioClips::itemButtonClick, "Tyre"},
    {&MainMenu::flagCount, 2, &AudioClips::itemButtonClick, "Flag", true},
    {&MainMenu::personalizeCount, 3, &AudioClips::itemButtonClick, "Sticker"},
    {&MainMenu::hornCount, 0, &AudioClips::itemButtonClick, "Horn", true},
    {&MainMenu::curtainCount, 4, &AudioClips::curtains, "Curtain"},
}};

constexpr int IndexOf(AccessoryType type) {
    return static_cast<int>(type);
}

const Tab& TabOf(const CustomizableObject& item) {
    return tabs.at(IndexOf(item.type));
}

}  // namespace

void Customization::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void Customization::OnEnable() {
    ads::EnterScreen(ScreenName::Customization);
    currentBus = Garage::instance->ShownBus().Get<BusProperties>();
    SelectionList->Child(IndexOf(AccessoryType::Curtain)).SetActive(currentBus->hasCurtains);
    // Comes last because it focuses an item, which already needs `currentBus`.
    PanelSelect(IndexOf(AccessoryType::Paint));
}

void Customization::OnDisable() {
    // These references can already be gone while the scene is torn down, and the steps below use
    // them.
    const bool isSceneEnding = !CameraScript || !currentBus || !Garage::instance;
    if (isSceneEnding) return;
    SetShowing(BuyBtn, false);
    Object& camera = CameraScript->Owner();
    camera.SetPosition(camera.Position() + axis::up * cameraLift);
    CameraScript->ChangeCameraTarget(0);
    if (currentObject) SetShowing(currentObject->Selected, false);
    currentBus->ApplyStoredChoices();
}

void Customization::PanelSelect(int index) {
    UnSelectButtons(index);
    if (currentObject) currentObject->Selected->SetActive(false);
    hornSound->Stop();
    ActivateSelected(index);
    BuyBtn->SetActive(false);
    PlayClick();
}

void Customization::UnSelectButtons(int index) {
    for (const Ref<Object>& tab : SelectionList->Children()) {
        tab->Get<Image>()->color = tab->SiblingIndex() == index ? Color::white : unselected;
    }
}

void Customization::ActivateSelected(int index) {
    // Hidden first even when the same tab is tapped again, so that its items are shown afresh and
    // can claim the focus.
    SetShowing(currentPanel, false);
    currentPanel = pages.at(index);
    // Showing the page has made the bus's choice the current item; a bus with no flag or decal keeps the one before.
    currentPanel->SetActive(true);
    if (index == IndexOf(AccessoryType::Flag) && MainMenu::flagCount < KindOf(AccessoryType::Flag).count) {
        MainMenu::instance->UnlockAllFlagsPopUp->SetActive(true);
    }
    CameraScript->ChangeCameraTarget(tabs.at(index).viewpoint);
    // Passing `currentObject` itself makes `lastObject` the same item, which is how
    // `PreviewFocused` tells an opened page from a tap on another item.
    Focus(*currentObject);
}

void Customization::Focus(CustomizableObject& obj) {
    lastObject = currentObject ? currentObject : Ref(obj);
    currentObject = obj;
    ChangeAnimation();
    if (obj.IsBought) {
        FitFocused();
    } else {
        PreviewFocused();
    }
}

void Customization::ChangeAnimation() {
    if (lastObject != currentObject) {
        Animator& last = *lastObject->Owner().Get<Animator>();
        // Without the resets, a trigger not yet used up could still fire and undo the new look.
        last.ResetTrigger("Pressed");
        last.Trigger("Normal");
    }
    Animator& current = *currentObject->Owner().Get<Animator>();
    current.ResetTrigger("Normal");
    current.Trigger("Pressed");
}

// Two old markers may need putting out: after owned A and then previews of B and C, `tempSelected`
// is A's marker while `lastObject` is B. The current item is lit after that, because on a freshly
// opened page it can be `lastObject` too.
void Customization::FitFocused() {
    SetShowing(tempSelected, false);
    lastObject->Selected->SetActive(false);
    currentObject->Selected->SetActive(true);
    currentObject->Price->SetActive(false);
    BuyBtn->SetActive(false);
    selectBtn->SetActive(true);
    currentBus->SetAccessories(currentObject->type, currentObject->index);
}

void Customization::PreviewFocused() {
    const CustomizableObject& item = *currentObject;
    // An owned item was fitted when it was focused, so its marker is remembered. Going from one
    // preview to the next keeps the marker remembered earlier.
    if (lastObject->IsBought) tempSelected = lastObject->Selected;
    const bool isStoredPaint = item.type == AccessoryType::Paint && item.IsChosen();
    // Opening a page leaves the buy button hidden, as both references match. The exception is a
    // paint that the bus wears but the player doesn't own.
    if (isStoredPaint || currentObject != lastObject) ChangeBuyBtnPose();
    Object& looks = BuyBtn->Child(0);
    looks.Child(0).SetActive(item.IsSellable);
    looks.Child(1).SetActive(!item.IsSellable);
    price->text = std::to_string(item.cost);
    selectBtn->SetActive(false);
    PlaySound(TabOf(item).previewSound);
    if (item.type != AccessoryType::Steering) currentBus->Preview(item.type, item.index);
}

void Customization::ChangeBuyBtnPose() {
    BuyBtn->SetActive(true);
}

void Customization::Buy() {
    if (currentObject->IsSellable) {
        BuyForCoins();
    } else {
        OfferVideo();
    }
}

void Customization::BuyForCoins() {
    MainMenu& menu = *MainMenu::instance;
    const int cost = currentObject->cost;
    if (Preferences::GetInt("cash") < cost) return menu.notEnoughCoinsPanel->SetActive(true);
    // The daily reset runs before the counters go up, so it can't follow the counting of this
    // purchase.
    DailyTasks::ResetIfNewDay();
    Preferences::SetInt("CustomizeOnce", 1);
    Preferences::AddInt("CustomizationBuy");
    Preferences::AddInt("cashSpent", cost);
    menu.AddCash(-cost);
    AcquireFocused();
}

void Customization::OfferVideo() const {
    const Tab& tab = TabOf(*currentObject);
    // Flag 2 looks up `Flag_2`. A name that `ButtonName` lacks only skips the report data, and the
    // video is still offered.
    if (const auto button = ParseEnum<ButtonName>(fmt::format("{}_{}", tab.adButton, currentObject->index))) {
        AdRevenueAnalytics::SetData(AdType::Rewarded, ScreenName::Customization, *button);
    }
    if (tab.logsVideo) Log::Debug("AccessoryType.{}", EnumName(currentObject->type));
    ads::OfferRewardVideo(RewardCode::CustomizationItem);
}

// Each call raises the count and sends the event, so it has to run once for each item gained.
void Customization::AcquireFocused() {
    const AccessoryKind& kind = KindOf(currentObject->type);
    Preferences::SetInt(kind.OwnedKey(currentObject->index), 1);
    ++*TabOf(*currentObject).ownedCount;
    FirebaseAnalyticsManager::SendAnalytics(kind.EventName(currentObject->index));
    AfterBuy();
}

void Customization::AfterBuy() {
    PlaySound(&AudioClips::buyButtonClick);
    currentObject->IsBought = true;
    FitFocused();
}

void Customization::SelectBtn() {
    // Closed first, which ends any preview before the player moves on. A bus that is only lent
    // isn't owned, so it leads back to the garage and its buy button.
    Owner().SetActive(false);
    if (Preferences::GetInt(Garage::OwnedKey(MainMenu::busNum)) != 0) return Garage::instance->Select();
    MainMenu::instance->garagePanel->SetActive(true);
    BuyBtnAnimator->SetActive(true);
}

void Customization::SelectHorn(int index) {
    const Ref<Object>& page = pages[IndexOf(AccessoryType::Horn)];
    if (!page || !page->IsActiveInTree()) return;
    const std::vector<AudioClipPtr>& clips = Garage::instance->hornClips;
    // Checked before `Stop`, so a bad index or an empty entry leaves the current sound playing.
    if (index < 0 || index >= std::ssize(clips) || !clips[index]) return;
    hornSound->Stop();
    hornSound->clip = clips[index];
    hornSound->Play();
}

}  // namespace kerbside
