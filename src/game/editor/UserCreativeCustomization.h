#pragma once

#include <array>

#include "engine/core/Component.h"

namespace kerbside {

class PropGenerator;
class Text;
class UserCreativeObject;

/// The editor's shop: previews the item that is tapped, sells it, and confirms it. The item buttons lie below its
/// object.
class UserCreativeCustomization : public Component {
public:
    /// The names, followed by an item's index, are also the keys under which it is stored as owned.
    enum class AccessoryType { Ends, Props, Weather };
    static constexpr int itemsOfEachType = 10;
    /// Every player owns the first few.
    static constexpr int freeItems = 4;

    static inline Ref<UserCreativeCustomization> instance;

    /// Its first child holds the button for coins and the button for a video.
    Ref<Object> BuyBtn;
    Ref<Object> selectBtn;
    Ref<Text> priceText, cashText;
    Ref<PropGenerator> propGen;
    /// The offer to unlock every item, by type.
    std::array<Ref<Object>, 3> UserCreativeInApps;

    Ref<UserCreativeObject> currentObject;

    void Focus(UserCreativeObject& obj);
    void Buy();
    /// Makes the current item the player's, once it has been paid for in either way.
    void AfterBuy();
    /// Confirms the current item and moves on to the next tab.
    void Select();

    void UnlockAllEndsVideo() { OfferAll(AccessoryType::Ends); }
    void UnlockAllPropsVideo() { OfferAll(AccessoryType::Props); }
    void UnlockAllWeatherVideo() { OfferAll(AccessoryType::Weather); }
    void UnlockAllEnds() { UnlockAll(AccessoryType::Ends); }
    void UnlockAllProps() { UnlockAll(AccessoryType::Props); }
    void UnlockAllWeather() { UnlockAll(AccessoryType::Weather); }

    static std::string OwnedKey(AccessoryType type, int index);

private:
    void OnCreate() override;

    /// Shows the marks and the buttons that suit the current item.
    void ShowOffer();
    void ShowCash();
    void OfferAll(AccessoryType type);
    void UnlockAll(AccessoryType type);
};

}  // namespace kerbside
