#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/LiveList.h"

namespace kerbside {

/// A lamp that shows as far as the sky is dark. It casts no shadows, and a surface takes only the two lamps nearest
/// the camera, so use it for the few that move; a street lamp's pool is cheaper as a mesh.
class Light : public Component, public LiveList<Light> {
public:
    Color color = Color::Hex(0xfff0cc);
    float intensity = 1;
    /// Metres at which it has faded to nothing.
    float range = 30;
    /// The full width in degrees of a beam along the object's forward axis; 0 shines all round.
    float spotAngle = 0;

private:
    int Order() const override { return engineOrder; }
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace kerbside
