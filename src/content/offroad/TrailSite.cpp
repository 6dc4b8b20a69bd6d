/*
 * Gives the feature builders their shared tools for placing rocks, triggers, one-time events and
 * sounds. Events hang on a gate object in the level, and can also be set off by a running
 * cut-scene.
 */
#include "content/offroad/TrailSite.h"

#include "content/kit/Sounds.h"
#include "content/offroad/WildModels.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "game/scenery/PerformSceneEventOnTrigger.h"

namespace kerbside {

void TrailSite::PutCrag(const Pose& pose, Vec3 radii) {
    Put(pose, [&](Sketch& sketch) {
        models::Crag(sketch, radii, sketch.random.Pick(biome.strata));
        // Anything lower passes under a bus.
        if (radii.y > 0.6f) sketch.Solid(Vec3(0), radii * Vec3(1.4f, 1.2f, 1.4f));
    });
}

Object& TrailSite::AddGate(std::string name, const Pose& pose, std::string tag) {
    Object& gate = level.AddChild(std::move(name), pose.position, pose.rotation);
    gate.tag = std::move(tag);
    gate.Add<BoxCollider>(Vec3(24, 8, 2), axis::up * 3.0f).AsTrigger();
    return gate;
}

void TrailSite::OnApproach(const Pose& pose, std::function<void()> action) {
    Object& gate = AddGate("Cue", pose);
    // The trigger and the preview each get a copy of this function, so the gate's active flag is
    // what they share. Whichever comes first switches the gate off, and the other then does
    // nothing.
    const auto once = [&gate, action = std::move(action)] {
        if (!gate.IsActive()) return;
        gate.SetActive(false);
        action();
    };
    gate.Add<PerformSceneEventOnTrigger>().funcToDo.Connect(once);
    if (preview) preview->Call(2s, once);
}

AudioSource& trail::AddSound(Object& object, std::string_view effect, float range, bool loops) {
    auto& source = object.Add<AudioSource>();
    source.clip = sounds::Effect(effect);
    source.range = range;
    // A looping sound starts by itself, while any other waits to be played.
    source.loop = source.playOnEnable = loops;
    return source;
}

}  // namespace kerbside
