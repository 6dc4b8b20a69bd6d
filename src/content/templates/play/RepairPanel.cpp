/*
 * Adds a health read-out and a repair dialog to a finished play rig, both bound to one
 * VehicleHealthSystem. The read-out goes into the rig's damage slot and the dialog below the
 * system's own object. REPAIR opens the dialog, whose two offers call the system's methods for
 * paying with coins or with a video. Dents are prepared separately, by deferred work attached to
 * the rig's levels.
 */
#include "content/templates/play/RepairPanel.h"

#include "content/kit/Theme.h"
#include "content/kit/street/DeferredContent.h"
#include "content/templates/bus/Damage.h"
#include "content/templates/play/PlayRig.h"
#include "game/driving/VehicleHealth.h"
#include "game/driving/VehicleHealthSystem.h"
#include "game/level/PlayerBus.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

namespace {

void AddReadOut(Object& slot, VehicleHealthSystem& system) {
    // Icon, bar and percentage share the 240 wide pill, spanning 14 to 44, 54 to 158 and 162 to
    // 230.
    Object& pill = theme::AddPill(slot, "Health", Place::TopLeft({0, 0}, {240, 52})).Owner();
    ui::AddIcon(pill, "Icon", Place::Left({14, 0}, {30, 30}), Icon::Bus);
    system.healthBar = theme::AddProgressBar(pill, "Bar", Place::Left({54, 0}, {104, 20}));
    system.healthText =
        ui::AddLabel(pill, "Percent", Place::Right({10, 0}, {68, 40}), "", theme::heading.Sized(24).OnOneLine());

    Button& repair =
        theme::AddButton(slot, "Repair", Place::TopLeft({0, 62}, {190, 64}), "REPAIR", theme::orange, Icon::Wrench);
    // The panel is looked up when the button is pressed, not when it is wired, so AddDialog can
    // fill in restoreHealthAdPanel afterwards.
    repair.clicked.Connect([&system] {
        PlayClick();
        system.restoreHealthAdPanel->SetActive(true);
    });
    system.restoreHealthBtn = repair.Owner();
}

void AddDialog(VehicleHealthSystem& system) {
    const theme::Dialog dialog =
        theme::AddDialog(system.Owner(), "RepairPanel", "REPAIR BUS", {620, 400}, theme::Closable::Yes, theme::orange);
    dialog.root.SetActive(false);
    system.restoreHealthAdPanel = dialog.root;
    system.closeBtn = dialog.close;
    // Clears the message on the way out, so that an error from one visit is not still there at the
    // next.
    dialog.close->clicked.Connect([&system] {
        PlayClick();
        system.ErrorMessage->text.clear();
        system.restoreHealthAdPanel->SetActive(false);
    });

    Object& panel = dialog.panel;
    Object& well = theme::AddWell(panel, "Picture", Place::Top({0, 66}, {116, 116})).Owner();
    ui::AddIcon(well, "Wrench", Place::Center({72, 72}), Icon::Wrench, theme::gold);
    ui::AddLabel(panel, "Offer", Place::TopBand(192, 40, 30), "Make your bus as good as new.", theme::body);
    system.ErrorMessage =
        ui::AddLabel(panel, "Error", Place::TopBand(234, 36, 30), "", theme::body.Colored(theme::orange));

    // Set 142 to either side of the middle, buttons of this width leave a gap of 24 between them
    // and 38 to each edge of the 620 wide panel.
    const Vec2 size{260, 80};
    // The label is made from the system's constant, so it follows a change of price.
    theme::AddPriceButton(panel, "RepairWithCoins", Place::Bottom({-142, 34}, size),
                          std::to_string(VehicleHealthSystem::repairPrice))
        .clicked.Connect(system, &VehicleHealthSystem::RepairVehicleWithCoins);
    theme::AddVideoButton(panel, "RepairWithVideo", Place::Bottom({142, 34}, size), "FREE")
        .clicked.Connect(system, &VehicleHealthSystem::RepairVehicleWithAd);
}

}  // namespace

void AddRepairPanel(const PlayRig& rig) {
    // Part of the HUD, so that it goes away with that for a cut-scene or at the end of the level.
    auto& system = ui::AddGroup(*rig.damageSlot->Parent(), "VehicleHealthSystem").Add<VehicleHealthSystem>();
    AddReadOut(*rig.damageSlot, system);
    AddDialog(system);
}

void AddDamageAndRepair(const PlayRig& rig) {
    AddRepairPanel(rig);
    // The rig is built without its levels, so the bus and its health are looked up inside the
    // callback. Where health is not in play, the bus is left as it is.
    rig.levels->Add<DeferredContent>([](Object&) {
        if (VehicleHealth::IsInPlay()) ReadyForDents(playerBus::Get());
    });
}

}  // namespace kerbside
