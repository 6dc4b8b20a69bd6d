#pragma once

#include "content/kit/MeshBuilder.h"

namespace kerbside {

/// Somebody's looks, and how to model them. The feet are at the origin and the face looks along Z.
class Figure {
public:
    static constexpr float seatedEyeHeight = 1.24f;
    /// The right-hand joints of somebody standing.
    static inline const Vec3 hip{0.1f, 0.8f, 0};
    static inline const Vec3 shoulder{0.255f, 1.3f, 0};

    explicit Figure(std::uint64_t seed);
    /// In uniform.
    static Figure Driver(std::uint64_t seed);

    /// All but the limbs of somebody standing.
    void ModelTrunk(MeshBuilder& mesh) const;
    /// A limb hangs from the origin.
    void ModelArm(MeshBuilder& mesh) const;
    void ModelLeg(MeshBuilder& mesh) const;

    void ModelSeated(MeshBuilder& mesh) const { ModelSitting(mesh, 30); }
    /// Seated, and reaching for the wheel.
    void ModelDriving(MeshBuilder& mesh) const { ModelSitting(mesh, 72); }

private:
    enum class Headwear { ShortHair, LongHair, Bun, Cap };

    void ModelHead(MeshBuilder& mesh) const;
    void ModelSitting(MeshBuilder& mesh, float armLift) const;

    Color skin, hair, top, bottom, extra;
    Headwear headwear;
    bool wearsSkirt;
    bool hasBackpack;
};

}  // namespace kerbside
