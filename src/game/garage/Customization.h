#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/garage/AccessoryType.h"

namespace kerbside {

class AudioSource;
class BusProperties;
class CustomizableObject;
class GarageCamera;
class Text;

/// The customisation screen, which it sits on: previews, sells and fits items to the bus shown in the garage.
/// An owned item is fitted as soon as it is tapped; any other is only shown until the screen is left.
class Customization : public Component {
public:
    static inline Ref<Customization> instance;

    /// Its children are the tab buttons, in the order of `AccessoryType`.
    Ref<Object> SelectionList;
    /// The tint of the tabs that are not chosen.
    Color unselected;
    /// By `AccessoryType`. The first child of each holds its `CustomizableObject`s in index order.
    std::array<Ref<Object>, accessoryKinds.size()> pages;
    /// Its first child holds two looks: the coin price and the reward video.
    Ref<Object> BuyBtn;
    Ref<Text> price;
    Ref<Object> selectBtn;
    /// Draws the eye to the garage's buy button.
    Ref<Object> BuyBtnAnimator;
    Ref<AudioSource> hornSound;
    Ref<GarageCamera> CameraScript;
    /// The page shown.
    Ref<Object> currentPanel;
    /// The focused item. Each item makes itself this as it shows, if it is the bus's choice.
    Ref<CustomizableObject> currentObject;

    /// A tab button.
    void PanelSelect(int index);
    /// An item's button.
    void Focus(CustomizableObject& obj);
    void Buy();
    /// Makes the focused item the player's, however it was paid for, and fits it.
    void AcquireFocused();
    void AfterBuy();
    void SelectBtn();
    /// Sounds a horn, if the horn page is showing.
    void SelectHorn(int index);
    /// Shows a page and focuses the bus's choice on it.
    void ActivateSelected(int index);
    void UnSelectButtons(int index);
    /// Moves the pressed look from the last item to the focused one.
    void ChangeAnimation();
    void ChangeBuyBtnPose();

private:
    /// After its items, which it focuses as soon as it is shown.
    int Order() const override { return 1; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FitFocused();
    void PreviewFocused();
    void BuyForCoins();
    void OfferVideo() const;

    Ref<BusProperties> currentBus;
    Ref<CustomizableObject> lastObject;
    /// The marker of the fitted item, which stays on while another is previewed.
    Ref<Object> tempSelected;
};

}  // namespace kerbside
