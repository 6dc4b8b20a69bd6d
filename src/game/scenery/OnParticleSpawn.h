#pragma once

#include "engine/render/ParticleSystem.h"

namespace kerbside {

/// Leaves an object wherever one of its own object's particles strikes, facing away from the surface.
class OnParticleSpawn : public Component {
public:
    Template objToSpawn;

private:
    void OnStart() override { Owner().Get<ParticleSystem>()->hit.Connect(*this, &OnParticleSpawn::Spawn); }

    void Spawn(ParticleHit hit) { Instantiate(objToSpawn, Pose{hit.point, LookRotation(hit.normal)}); }
};

}  // namespace kerbside
