/*
 * Builds the dialog that offers an item for watching a video, and binds it to an EnableReward
 * component on the dialog's root. The code here only wires: four pictures, the title label, the
 * image and both buttons become fields of that component, and each button's click goes to one of
 * its methods. The title and the image start empty, and the component holds the references through
 * which they can be filled.
 */
#include "content/kit/Theme.h"
#include "content/templates/bus/Bus.h"
#include "content/templates/play/PlayInterface.h"
#include "game/progression/EnableReward.h"

namespace kerbside::playInterface {

Object& AddMilestonePanel(Object& completePanel) {
    const theme::Dialog dialog =
        theme::AddDialog(completePanel, "MilestonePanel", "", {700, 590}, theme::Closable::No, theme::purple);
    dialog.root.SetActive(false);
    Object& card = dialog.panel;
    auto& offer = dialog.root.Add<EnableReward>();
    offer.SchoolBus = BusPortrait(2);
    offer.VintageBus = BusPortrait(4);
    offer.DoubleDecker = BusPortrait(5);
    offer.curtains = ItemPicture(AccessoryType::Curtain, 2);
    offer.RewardedText = dialog.title;

    theme::AddRays(card, Place::Top({0, 20}, {380, 380}));
    // There is no texture yet. With keepAspect set, pictures of differing proportions fit the 448
    // by 280 box unstretched.
    offer.RewardedImage = ui::AddImage(card, "Item", Place::Top({0, 66}, {448, 280}), nullptr);
    offer.RewardedImage->keepAspect = true;
    ui::AddLabel(card, "Offer", Place::BottomBand(190, 44, 30), "Watch a video and it will be waiting in your garage!",
                 theme::body);

    Button& claim = theme::AddVideoButton(card, "ClaimMilestone", Place::Bottom({0, 98}, {340, 84}), "CLAIM");
    claim.clicked.Connect(offer, &EnableReward::WatchAdtoClaim);
    offer.Claim = claim.Owner();
    Button& later = theme::AddButton(card, "NotNow", Place::Bottom({0, 28}, {240, 58}), "NOT NOW", theme::grey);
    later.clicked.Connect(offer, &EnableReward::Close);
    offer.NotNow = later.Owner();
    // Starts off, so CLAIM is the one button showing until something switches this object on
    // through offer.NotNow.
    offer.NotNow->SetActive(false);
    return dialog.root;
}

}  // namespace kerbside::playInterface
