/*
 * Browses the garage's buses, with `MainMenu::busNum` as the one record of which is on show. A
 * step to another bus hides the old one, moves that number and runs `TurnOnBus`, which settles the
 * buttons through `IsBought`, fills in the ratings and shows the new bus. A bus that may be driven
 * becomes the selected one just by being shown.
 */
#include "game/garage/BusSelection.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/FutureBusExtraScript.h"
#include "game/garage/Garage.h"
#include "game/garage/GarageCamera.h"
#include "game/menu/MainMenu.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"

namespace kerbside {

void BusSelection::OnEnable() {
    GarageCamera::IsTouchable = true;
}

void BusSelection::OnStart() {
    if (Preferences::GetInt("NewBus") == 0) Right->Child(0).SetActive(true);
    if (Garage::HasLoan()) TurnOnBus();
}

void BusSelection::OnDisable() {
    GarageCamera::IsTouchable = false;
}

Object& BusSelection::ShownBus() const {
    return buses->Child(MainMenu::busNum);
}

void BusSelection::TurnOnBus() {
    IsBought(Preferences::GetInt(Garage::OwnedKey(MainMenu::busNum)) == 1);
    GetBusProperties();
    ShownBus().SetActive(true);
}

// A loan counts like ownership here, so with "TryOnceBus" at 3, bus 3 gets the select button even
// if it isn't owned. Each call also goes back to the regular look.
void BusSelection::IsBought(bool isBought) {
    const int bus = MainMenu::busNum;
    const bool isLent = Preferences::GetInt("TryOnceBus") == bus;
    const bool mayDrive = isBought || isLent;
    if (mayDrive) Preferences::SetInt("Bus", bus);
    TryOnceText->SetActive(isLent);
    selectBtn->SetActive(mayDrive);
    buyBtn->SetActive(!mayDrive);
    price->text = std::to_string(Garage::instance->prices.at(bus));
    ShowLook(false);
}

void BusSelection::ShowLook(bool special) {
    const Ref<FutureBusExtraScript> twoLooks = ShownBus().Get<FutureBusExtraScript>();
    if (twoLooks) twoLooks->SetFutureBusTex(special);
    specialBtn->SetActive(twoLooks && !special);
    normalBtn->SetActive(special);
    customizationBtn->SetActive(!special);
}

void BusSelection::ChangeBus(bool right) {
    if (Preferences::GetInt("NewBus") == 0) {
        Preferences::SetInt("NewBus", 1);
        Right->Child(0).SetActive(false);
    }
    // Hidden before the number moves, since `ShownBus` looks the bus up by it.
    ShownBus().SetActive(false);
    PlaySound(right ? &AudioClips::busNext : &AudioClips::busPrevious);
    const int count = buses->ChildCount();
    // Going left adds count - 1, so the sum can't go negative: with six buses, bus 0 gives 5 % 6 =
    // 5, the last one.
    MainMenu::busNum = (MainMenu::busNum + (right ? 1 : count - 1)) % count;
    TurnOnBus();
}

void BusSelection::GetBusProperties() {
    busName->text = names.at(MainMenu::busNum);
    powerImg->fillAmount = powerValue.at(MainMenu::busNum);
    controlImg->fillAmount = controlValue.at(MainMenu::busNum);
    speedImg->fillAmount = speedValue.at(MainMenu::busNum);
}

}  // namespace kerbside
