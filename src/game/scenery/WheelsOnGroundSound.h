#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelCollider.h"

namespace kerbside {

/// Plays its object's sound while a wheel rolls forward on the ground.
class WheelsOnGroundSound : public Component {
public:
    Ref<WheelCollider> wheelCollider;

private:
    static constexpr float quietRpm = 5;

    void OnStart() override { audioSource = Owner().Get<AudioSource>(); }
    void OnUpdate() override {
        if (!wheelCollider || !wheelCollider->IsGrounded() || wheelCollider->Rpm() <= quietRpm) {
            audioSource->Stop();
        } else if (!audioSource->IsPlaying()) {
            audioSource->Play();
        }
    }

    Ref<AudioSource> audioSource;
};

}  // namespace kerbside
