/*
 * Turns a seed into a person's looks and models that person from simple blocks and lofts. The
 * constructor makes the random choices once, and the modelling methods only read them, so a seed
 * gives the same person each time. Trunk and head are modelled in standing position, while arms
 * and legs hang from the origin for the caller to place at the joints. The seated figure reuses
 * the trunk and arms but has legs of its own.
 */
#include "content/templates/people/Figure.h"

#include "content/kit/Palette.h"
#include "engine/core/Random.h"

namespace kerbside {
namespace {

constexpr std::array hairColors{Color::Hex(0x2b2220), Color::Hex(0x5a3a22), Color::Hex(0xd9ae55), Color::Hex(0xa8482a),
                                Color::Hex(0xc9c9cc)};
constexpr std::array trouserColors{Color::Hex(0x34508a), palette::slate, Color::Hex(0xb49a6c), palette::charcoal};

/// A level, four-sided ring for lofting.
std::vector<Vec3> Ring(float y, float width, float depth) {
    const float x = width / 2, z = depth / 2;
    // Rings list their corners in the same order, so that a loft joins matching corners and
    // doesn't twist.
    return {{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}};
}

}  // namespace

// The order of the draws is part of the result: a new draw in the middle changes the later choices
// for existing seeds. The top comes straight from the seed, so neighbouring seeds wear
// neighbouring accents.
Figure::Figure(std::uint64_t seed) {
    Random random(seed);
    skin = random.Pick(palette::skin);
    hair = random.Pick(hairColors);
    top = palette::accents[seed % palette::accents.size()];
    bottom = random.Pick(trouserColors);
    extra = random.Pick(palette::accents).Shaded(0.8f);
    headwear = static_cast<Headwear>(random.Int(0, 4));
    // The chance is drawn only for long hair or a bun, because && stops early otherwise.
    wearsSkirt = (headwear == Headwear::LongHair || headwear == Headwear::Bun) && random.Chance(0.6f);
    hasBackpack = random.Chance(0.3f);
}

// Skin and hair still come from the seed; the clothes and headwear are overwritten.
Figure Figure::Driver(std::uint64_t seed) {
    Figure driver(seed);
    driver.top = palette::water.Shaded(1.3f);
    driver.bottom = driver.extra = trouserColors.front();
    driver.headwear = Headwear::Cap;
    driver.wearsSkirt = driver.hasBackpack = false;
    return driver;
}

void Figure::ModelHead(MeshBuilder& mesh) const {
    mesh.Loft({Ring(1.37f, 0.17f, 0.18f), Ring(1.45f, 0.26f, 0.25f), Ring(1.64f, 0.26f, 0.25f)}, skin);
    // The face is at 0.25 / 2 = 0.125, so the eyes lie 0.003 in front of it.
    mesh.Mirrored([&] { mesh.Panel({0.06f, 1.54f, 0.128f}, {0.035f, 0.045f}, axis::forward, palette::charcoal); });
    const Color crown = headwear == Headwear::Cap ? extra : hair;
    mesh.Loft({Ring(1.61f, 0.29f, 0.28f), Ring(1.72f, 0.22f, 0.22f)}, crown);

    const float nape = headwear == Headwear::LongHair ? 1.28f : 1.47f;
    // The hair hangs from 1.61 down to the nape: 0.33 long for long hair, 0.14 otherwise.
    mesh.Block({0, nape, -0.085f}, {0.285f, 1.61f - nape, 0.13f}, hair);
    if (headwear == Headwear::Bun) mesh.Block({0, 1.66f, -0.13f}, Vec3(0.13f), hair);
    if (headwear == Headwear::Cap) mesh.Block({0, 1.61f, 0.19f}, {0.24f, 0.025f, 0.13f}, extra);
}

void Figure::ModelTrunk(MeshBuilder& mesh) const {
    // The trunk ends at 1.38, slightly above the start of the neck at 1.37, so no gap opens
    // between them.
    mesh.Loft({Ring(hip.y - 0.02f, 0.37f, 0.22f), Ring(shoulder.y, 0.41f, 0.24f), Ring(1.38f, 0.26f, 0.17f)}, top);
    if (wearsSkirt) mesh.Loft({Ring(0.48f, 0.48f, 0.42f), Ring(0.88f, 0.38f, 0.23f)}, extra);
    if (hasBackpack) mesh.Block({0, 0.92f, -0.18f}, {0.3f, 0.36f, 0.15f}, extra);
    ModelHead(mesh);
}

void Figure::ModelArm(MeshBuilder& mesh) const {
    mesh.Box({0, -0.15f, 0}, {0.11f, 0.38f, 0.13f}, top.Shaded(0.9f));
    mesh.Box({0, -0.45f, 0}, {0.08f, 0.24f, 0.09f}, skin);
}

void Figure::ModelLeg(MeshBuilder& mesh) const {
    // The top is 0.02 above the joint, inside the trunk, which hides the gap when the leg swings.
    // The shoe's sole is at -hip.y, which is the ground once the leg hangs from the hip.
    mesh.Block({0, 0.08f - hip.y, 0}, {wearsSkirt ? 0.11f : 0.16f, hip.y - 0.06f, 0.16f}, wearsSkirt ? skin : bottom);
    mesh.Block({0, -hip.y, 0.04f}, {0.15f, 0.09f, 0.27f}, palette::charcoal);
}

// Lowers the standing trunk by 0.3, which brings the eyes from 1.54 to 1.24, the value of
// seatedEyeHeight; change both together. The skirt and backpack are left off a copy, so the figure
// itself is unchanged.
void Figure::ModelSitting(MeshBuilder& mesh, float armLift) const {
    constexpr float sunk = 0.3f;
    Figure seated = *this;
    seated.wearsSkirt = seated.hasBackpack = false;
    mesh.At({-axis::up * sunk}, [&] {
        seated.ModelTrunk(mesh);
        mesh.Mirrored([&] { mesh.At({shoulder, Euler(-armLift, -8, 0)}, [&] { ModelArm(mesh); }); });
    });
    mesh.Block({0, 0.44f, 0.17f}, {0.36f, 0.15f, 0.52f}, bottom).Block({0, 0, 0.36f}, {0.34f, 0.44f, 0.14f}, bottom);
}

}  // namespace kerbside
