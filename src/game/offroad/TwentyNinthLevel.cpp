#include "game/offroad/TwentyNinthLevel.h"

#include "game/garage/BusProperties.h"
#include "game/level/PlayerBus.h"

namespace kerbside {

namespace {
constexpr float arrivalDistance = 15;
/// Metres a second.
constexpr float speed = 10;
}  // namespace

void TwentyNinthLevel::OnStart() {
    dustObj = Instantiate(dustTemplate, playerBus::Properties().dustPosition);
    Run(DriveToTarget());
}

void TwentyNinthLevel::OnDisable() {
    StopRoutines();
    // After a skip the dust would otherwise stay with the bus, from level to level.
    if (dustObj) dustObj->Destroy();
}

Routine TwentyNinthLevel::DriveToTarget() {
    const Ref<Object> busTransform = playerBus::Get();
    while (glm::distance(busTransform->Position(), target->Position()) > arrivalDistance) {
        busTransform->LookAt(target->Position());
        busTransform->SetPosition(busTransform->Position() + busTransform->Forward() * speed * Time::Delta());
        co_await NextFrame();
    }
    dustObj->Destroy();
}

}  // namespace kerbside
