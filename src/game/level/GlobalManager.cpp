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
    if (player || Scenes::ActiveIndex() < firstSceneWithBus) return player;
    const auto pattern = Catalog::Load<Template>("Bus");
    if (!pattern) Fail("the template \"Bus\" is missing");
    player = Instantiate(*pattern, Owner());
    return player;
}

void GlobalManager::SetPlayer(Ref<Object> bus) {
    player = bus;
    if (!bus) return;
    bus->SetParent(Owner());
    bus->name = "Bus";
}

}  // namespace kerbside
