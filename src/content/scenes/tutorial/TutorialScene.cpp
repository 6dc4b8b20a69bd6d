#include "content/scenes/tutorial/TutorialScene.h"

#include "content/kit/Skies.h"
#include "content/scenes/tutorial/TutorialParts.h"
#include "content/templates/play/RepairPanel.h"
#include "engine/ui/Text.h"
#include "game/driving/HUD.h"
#include "game/level/Tutorials.h"
#include "game/level/UIManager.h"

namespace kerbside {

void BuildTutorialScene() {
    skies::ApplyInTown(skies::Day());
    const PlayRig rig = BuildPlayRig({.offersSkip = false});
    rig.hud->levelNum->text = "TUTORIAL";
    // No life can be lost here, whatever the mode.
    rig.root->FindBelow("LivesPlace")->SetActive(false);

    auto& tutorial = rig.root->AddChild("Tutorials").Add<Tutorials>();
    tutorial.race = rig.ui->GasTransform;
    tutorial.gearChangeBtn = rig.ui->gearLever;
    tutorial.cameraChangeBtn = rig.hud->Owner().Child("Camera");
    tutorial.steeringBtn = rig.ui->buttonscontrol_btn;
    tutorial.respawnBtn = rig.ui->respawnBtn;
    // A bus that can be steered can be wedged somewhere.
    tutorial.steeringObjects.push_back(tutorial.respawnBtn);
    AddTutorialGround(*rig.levels, tutorial);
    // In the offroad mode the bus can be damaged here as on any offroad level, and repaired the same way.
    AddDamageAndRepair(rig);
    AddTutorialHints(rig, tutorial);
    // The repair dialog covers the instructor's card, which the hints have just added to the HUD after it.
    Object& hud = rig.hud->Owner();
    hud.Child("VehicleHealthSystem").SetSiblingIndex(hud.ChildCount());
}

}  // namespace kerbside
