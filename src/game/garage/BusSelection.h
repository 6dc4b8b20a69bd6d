#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class Image;
class Text;

/// The garage panel, which it sits on: browses the buses and shows what each costs and can do.
class BusSelection : public Component {
public:
    Ref<Object> buyBtn, selectBtn, customizationBtn;
    /// They swap the futuristic bus's two looks.
    Ref<Object> specialBtn, normalBtn;
    /// The next-bus arrow. Its first child draws attention to it until it has been used.
    Ref<Object> Right;
    Ref<Text> busName, price;
    Ref<Image> powerImg, controlImg, speedImg;
    /// Marks a bus that is lent for one ride.
    Ref<Object> TryOnceText;
    /// The parent of the buses.
    Ref<Object> buses;

    // By bus; the ratings run from 0 to 1.
    std::vector<std::string> names;
    std::vector<float> powerValue, controlValue, speedValue;

    /// Shows the bus at `MainMenu::busNum`.
    void TurnOnBus();
    /// Offers the shown bus for sale, or selects it if it is the player's.
    void IsBought(bool isBought);
    void ChangeBus(bool right);
    void GetBusProperties();
    void Normalbtn() { ShowLook(false); }
    void SpecialBtn() { ShowLook(true); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Object& ShownBus() const;
    void ShowLook(bool special);
};

}  // namespace kerbside
