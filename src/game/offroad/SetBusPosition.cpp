/*
 * Poses the bus for its model, then attaches the monkey and wakes its animator two seconds later.
 * Registering the monkey with the manager lets it be removed from the bus, which outlives the
 * scene.
 */
#include "game/offroad/SetBusPosition.h"

#include "engine/animation/Animator.h"
#include "game/level/PlayerBus.h"
#include "game/menu/MainMenu.h"
#include "game/offroad/OffRoadClassicManager.h"

namespace kerbside {

void SetBusPosition::OnStart() {
    Object& bus = playerBus::Get();
    // From here on this is the chosen bus's own stand, no longer the group.
    target = target->Child(MainMenu::busNum);
    bus.SetWorldPose(target->WorldPose());
    OffRoadClassicManager::instance->monkey = monkeyTransform;
    monkeyTransform->SetParent(bus);
    Schedule(*this, &SetBusPosition::ActivateMonkey, 2s);
}

void SetBusPosition::ActivateMonkey() {
    monkeyTransform->Get<Animator>()->SetEnabled(true);
}

}  // namespace kerbside
