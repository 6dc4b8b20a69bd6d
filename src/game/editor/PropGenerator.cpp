/*
 * Dresses pieces by activating one child of their props object and deactivating its siblings.
 * ChangeProps alters only the generator's latest piece; ActivateRoadProps remembers a set and
 * applies it to the pieces registered so far, and AddRoad applies it to those that follow.
 */
#include "game/editor/PropGenerator.h"

#include "game/editor/DestroySelfProp.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/PatchProperties.h"
#include "game/editor/Road.h"
#include "game/editor/RoadInfo.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

// With three sets, 1 leaves just the middle one active; an index that matches no child hides them
// all.
void ShowOnly(const Object& piece, int set) {
    const Object& sets = piece.Child(Road::propsChild);
    for (int index = 0; index < sets.ChildCount(); ++index) sets.Child(index).SetActive(index == set);
}

template <class Watcher>
void SwitchOffTriggersOf(Object& root) {
    for (const Ref<Watcher>& watcher : root.GetAllInChildren<Watcher>()) {
        // The cast also matches classes derived from Collider, so an object with several colliders
        // has each one switched off.
        for (const auto& component : watcher->Owner().Components()) {
            if (auto* trigger = dynamic_cast<Collider*>(component.get())) trigger->SetEnabled(false);
        }
    }
}

}  // namespace

void PropGenerator::ChangeProps(int index) {
    LevelGenerator& generator = *LevelGenerator::instance;
    generator.PropIndex = index;
    PlaySound(&AudioClips::itemButtonClick);
    ShowOnly(*generator.currentObject, index);
}

void PropGenerator::ActivateRoadProps(int index) {
    chosenSet = index;
    for (const Ref<Object>& piece : Roads) {
        // Nothing removes an entry from the list, so each reference is tested before use.
        if (piece) ShowOnly(*piece, index);
    }
}

void PropGenerator::AddRoad(Object& piece) {
    Roads.push_back(piece);
    if (chosenSet) ShowOnly(piece, *chosenSet);
}

void PropGenerator::GenerateAtRandom() {
    for (const Ref<PatchProperties>& patch : EnvironmentProps) {
        // Trigger contacts set this flag, so the patches must have met the road before this runs.
        if (!patch->IsPatchOccupied) patch->Owner().Child(0).SetActive(true);
    }
}

void PropGenerator::StopWatchingOverlaps() {
    for (const Ref<Object>& root : RootObjects()) {
        SwitchOffTriggersOf<RoadInfo>(*root);
        SwitchOffTriggersOf<DestroySelfProp>(*root);
        SwitchOffTriggersOf<PatchProperties>(*root);
    }
}

}  // namespace kerbside
