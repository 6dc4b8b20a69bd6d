/*
 * Creates the holder and the bus on demand, and hangs the bus below the holder so that it outlasts
 * a scene change.
 */
#include "game/level/GlobalManager.h"

#include "engine/core/Catalog.h"
#include "engine/core/Scenes.h"

namespace kerbside {
namespace {

constexpr int firstSceneWithBus = 2;

}  // namespace

Ref<GlobalManager> GlobalManager::Instance() {
    if (!Singleton::Instance()) Object::Create("GlobalManager").Add<GlobalManager>();
    return Singleton::Instance();
}

Ref<Object> GlobalManager::Player() {
    // Scenes 0 and 1 get an empty reference when no bus is held; from scene 2 on, one is made.
    if (_player || Scenes::ActiveIndex() < firstSceneWithBus) return _player;
    const auto pattern = Catalog::Load<Template>("Bus");
    if (!pattern) Fail("the template \"Bus\" is missing");
    _player = Instantiate(*pattern, Owner());
    return _player;
}

void GlobalManager::SetPlayer(Ref<Object> bus) {
    _player = bus;
    if (!bus) return;
    bus->SetParent(Owner());
    bus->name = "Bus";
}

}  // namespace kerbside
