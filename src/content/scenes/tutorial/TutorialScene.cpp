#include "content/scenes/tutorial/TutorialScene.h"

#include "content/kit/Skies.h"
#include "content/kit/street/DeferredContent.h"
#include "content/scenes/tutorial/TutorialParts.h"
#include "content/templates/bus/Damage.h"
#include "content/templates/play/RepairPanel.h"
#include "engine/ui/Text.h"
#include "game/driving/HUD.h"
#include "game/driving/VehicleHealth.h"
#include "game/level/PlayerBus.h"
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
    // In the offroad mode the bus can be damaged here as on any offroad level, and repaired the same way. Its
    // bodywork is readied for dents as the lesson's ground comes on, once the level controller has taken the bus.
    AddRepairPanel(rig);
    rig.levels->Add<DeferredContent>([](Object&) {
        if (VehicleHealth::IsInPlay()) ReadyForDents(playerBus::Get());
    });
    AddTutorialHints(rig, tutorial);
}

}  // namespace kerbside
