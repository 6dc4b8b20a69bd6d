#include "game/level/BusStartsAsDesigned.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "game/garage/BusProperties.h"

namespace kerbside {

void BusStartsAsDesigned::OnCreate() {
    const BusProperties& bus = *Owner().Get<BusProperties>();
    for (const Ref<Object>& anchor : bus.camPosition) {
        const Ref<Object> holder = anchor->Parent();
        if (std::ranges::find(anchors, holder, &Holder::object) == anchors.end()) {
            anchors.push_back({holder, holder->LocalPosition()});
        }
    }
    wipersOn = bus.wipers->IsEnabled();
    // Before the new scene's first object, so that a level may still change the bus as it is built.
    Scenes::Get().building.Connect(*this, &BusStartsAsDesigned::Restore);
}

void BusStartsAsDesigned::Restore() {
    for (const Holder& holder : anchors) holder.object->SetLocalPosition(holder.localPosition);
    BusProperties& bus = *Owner().Get<BusProperties>();
    bus.wipers->SetEnabled(wipersOn);
    bus.wipers->Owner().Get<AudioSource>()->SetEnabled(wipersOn);
    // The bus puts them out itself only when it is switched on, and a restart never switches it off.
    bus.indicatorState = false;
    for (const Ref<Object>& side : {bus.leftIndicator, bus.rightIndicator}) side->SetActive(false);
}

}  // namespace kerbside
