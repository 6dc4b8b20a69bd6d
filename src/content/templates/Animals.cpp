/*
 * Builds low-polygon animals out of simple shapes and gives each an Animator that moves its parts.
 * For a beast, the species picks a set of measurements, the drawing functions turn these into
 * meshes around each joint, and the resulting objects are gathered in a Skeleton that the
 * animation loops then pose. Birds and monkeys are simple enough to be built directly with fixed
 * numbers. One MeshBuilder serves all the parts of an animal in turn, which relies on Build()
 * leaving it empty for the next part.
 */
#include "content/templates/Animals.h"

#include <array>
#include <cmath>

#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace kerbside::animals {
namespace {

/// Larger than life, so that they can be made out from the driving seat.
struct Anatomy {
    // The pale colour goes on the muzzle, and on the tail if it is carried high.
    Color coat, pale;
    /// Half the trunk's width, height and length.
    Vec3 trunk;
    // The length runs from joint to foot. The radius is a middle value: the leg is drawn 1.4 times
    // as thick at the top and 0.65 times at the foot.
    float legLength, legRadius;
    /// From the shoulders to the head, and from the rump to the tip of the tail.
    Vec3 neck, tail;
    // The head's radius also scales the muzzle, the nose and the eyes, and sets where the ears
    // sit.
    float headRadius, earLength;
    bool hasHumps = false, hasAntlers = false;
    Color eyes = palette::charcoal;
};

// Only the proportions differ between species; the same drawing and animation code serves them
// all, so a new species needs a case here and no more, unless it has a feature of its own.
Anatomy AnatomyOf(Species species) {
    const Color tawny = Color::Hex(0xc07a3e);
    switch (species) {
        case Species::deer:
            return {.coat = tawny,
                    .pale = palette::cream,
                    .trunk = {0.36f, 0.42f, 0.9f},
                    .legLength = 1.15f,
                    .legRadius = 0.11f,
                    .neck = {0, 0.75f, 0.4f},
                    .tail = {0, 0.25f, -0.2f},
                    .headRadius = 0.22f,
                    .earLength = 0.3f};
        case Species::stag:
            return {.coat = tawny.Shaded(0.8f),
                    .pale = palette::cream,
                    .trunk = {0.44f, 0.5f, 1.05f},
                    .legLength = 1.3f,
                    .legRadius = 0.13f,
                    .neck = {0, 0.85f, 0.45f},
                    .tail = {0, 0.25f, -0.2f},
                    .headRadius = 0.26f,
                    .earLength = 0.3f,
                    .hasAntlers = true};
        case Species::camel:
            return {.coat = Color::Hex(0xb9814a),
                    .pale = Color::Hex(0xdcb27c),
                    .trunk = {0.58f, 0.62f, 1.3f},
                    .legLength = 1.75f,
                    .legRadius = 0.17f,
                    .neck = {0, 1.05f, 0.85f},
                    .tail = {0, -0.8f, -0.2f},
                    .headRadius = 0.3f,
                    .earLength = 0.14f,
                    .hasHumps = true};
        case Species::wolf:
            return {.coat = Color::Hex(0x6d7688),
                    .pale = palette::white,
                    .trunk = {0.36f, 0.42f, 0.95f},
                    .legLength = 0.85f,
                    .legRadius = 0.13f,
                    .neck = {0, 0.4f, 0.35f},
                    .tail = {0, -0.4f, -0.75f},
                    .headRadius = 0.28f,
                    .earLength = 0.3f,
                    .eyes = palette::yellow};
        case Species::panther:
            return {.coat = Color::Hex(0x2d2a3d),
                    .pale = Color::Hex(0x49455e),
                    .trunk = {0.36f, 0.38f, 1.15f},
                    .legLength = 0.8f,
                    .legRadius = 0.15f,
                    .neck = {0, 0.2f, 0.4f},
                    .tail = {0, 0.3f, -1.3f},
                    .headRadius = 0.29f,
                    .earLength = 0.16f,
                    .eyes = palette::yellow};
        case Species::bear:
            return {.coat = Color::Hex(0x6b452c),
                    .pale = Color::Hex(0xb98f62),
                    .trunk = {0.72f, 0.75f, 1.25f},
                    .legLength = 0.9f,
                    .legRadius = 0.3f,
                    .neck = {0, 0.1f, 0.45f},
                    .tail = {0, 0, -0.25f},
                    .headRadius = 0.44f,
                    .earLength = 0.2f};
    }
    // Reached only by a value outside the enumeration, as each case returns. Without a default
    // case, a compiler can warn about a species that has been forgotten.
    Fail("unknown species");
}

// Takes whatever has been drawn so far as the mesh of a new child. The joint becomes the child's
// origin, so the shapes must be drawn relative to it, and turning the child swings it about that
// point.
Object& AddLimb(Object& parent, std::string name, Vec3 joint, MeshBuilder& mesh) {
    Object& limb = parent.AddChild(std::move(name), joint);
    limb.Add<MeshRenderer>(mesh.Build(), materials::Lit());
    return limb;
}

void DrawTrunk(MeshBuilder& mesh, const Anatomy& beast) {
    const Vec3 size = beast.trunk;
    // The anatomy holds half sizes, hence the doubling.
    mesh.RoundedBox(Vec3(0), size * 2.0f, size.x * 0.8f, beast.coat);
    // Slightly inside the back of the trunk, at 0.9 of its half length, so that no gap shows at
    // the root of the tail.
    const Vec3 rump{0, size.y * 0.4f, -size.z * 0.9f};
    // A tail that rises more than 0.2 is pale: that of the deer, the stag and the panther. The
    // other three have it in the colour of the coat.
    mesh.Cone(rump, rump + beast.tail, 0.12f, 0.06f, beast.tail.y > 0.2f ? beast.pale : beast.coat, 4);
    if (!beast.hasHumps) return;
    // The humps start within the trunk and end 0.6 above its top, so for the camel they run from y
    // = 0.37 to y = 1.22.
    for (const float z : {-0.6f, 0.6f})
        mesh.Cone({0, size.y * 0.6f, z}, {0, size.y + 0.6f, z}, 0.52f, 0.2f, beast.coat, 6);
    // A blanket between the humps. At 2.15 half widths against the trunk's 2 it stands out by
    // about 0.04 on either side of the camel, which keeps the two surfaces apart.
    mesh.Box({0, size.y * 0.45f, 0}, {size.x * 2.15f, size.y * 1.2f, 0.7f}, palette::red);
}

void DrawHead(MeshBuilder& mesh, const Anatomy& beast) {
    const float radius = beast.headRadius;
    // Measured in head radii, so the muzzle grows with the head: a deer's nose is 0.44 in front of
    // the middle of its head and 0.07 below.
    const Vec3 head = beast.neck, nose = head + Vec3(0, -0.3f, 2) * radius;
    mesh.Cone(Vec3(0), head, beast.trunk.x * 0.8f, radius * 0.75f, beast.coat, 5);
    mesh.Sphere(head, Vec3(1, 1, 1.15f) * radius, beast.coat, 6);
    mesh.Cone(head, nose, radius * 0.75f, radius * 0.42f, beast.pale, 5);
    mesh.Box(nose + axis::up * (radius * 0.15f), Vec3(radius * 0.42f), palette::charcoal);
    // Only the side with positive x is described here; the mirroring supplies the other.
    mesh.Mirrored([&] {
        const Vec3 ear = head + Vec3(0.55f, 0.6f, -0.3f) * radius;
        mesh.Cone(ear, ear + Vec3(0.4f, 1, 0) * (beast.earLength + 0.05f), radius * 0.42f, 0, beast.coat, 4);
        mesh.Box(head + Vec3(0.55f, 0.38f, 0.72f) * radius, Vec3(radius * 0.26f), beast.eyes);
        if (!beast.hasAntlers) return;
        // The antlers are measured in plain units and not in head radii, so a larger head would
        // not enlarge them.
        const Vec3 fork = head + Vec3(0.3f, 0.6f, -0.1f);
        // The first beam goes back down to the head as the stem, and the other two are the tines.
        for (const Vec3 end : {head, fork + Vec3(0.3f, 0.45f, -0.2f), fork + Vec3(-0.05f, 0.4f, 0.25f)}) {
            mesh.Beam(fork, end, 0.06f, palette::cream);
        }
    });
}

struct Skeleton {
    Ref<Object> trunk, head;
    /// Left then right, hind then fore.
    std::array<Ref<Object>, 4> legs;
    float height = 0;

    /// `stride` runs from 0 to 1, and `lags` are each leg's share of a stride behind it.
    void Step(float stride, float swing, float bounce, std::array<float, 4> lags) const {
        // A lag of 0.5 puts a leg opposite to one without lag: at stride 0.25 the one is at full
        // swing forwards or back and the other at full swing the other way.
        for (std::size_t leg = 0; leg < legs.size(); ++leg) {
            legs[leg]->SetLocalRotation(Euler(swing * std::sin(2 * pi * (stride - lags[leg])), 0, 0));
        }
        // Sets the whole position, so the standing height has to be added again. The body is
        // lowest at both ends of the stride and rises by the full bounce at 0.5, which lets the
        // loop close without a jolt.
        trunk->SetLocalPosition(axis::up * (height + bounce * std::abs(std::sin(pi * stride))));
    }
};

void Animate(Animator& animator, const Skeleton& body) {
    constexpr Seconds walkingStride = 1.4s, runningStride = 0.5s;
    animator.AddLoop("stand", 5s)
        .Turn(*body.head, {{0, Vec3(0)}, {1.5f, {8, 22, 0}}, {3.5f, {14, -16, 0}}, {5, Vec3(0)}});
    // The skeleton is captured by value, because the one passed in is a local of BuildBeast and is
    // gone when the loop runs.
    animator.AddLoop("walk", walkingStride).Drive([=](float time) {
        // The left hind leg moves with the right fore leg, and the other two half a stride later,
        // as in a trot.
        body.Step(time / walkingStride.count(), 20, 0.03f, {0, 0.5f, 0.5f, 0});
    });
    animator.AddLoop("run", runningStride).Drive([=](float time) {
        // Both hind legs push off almost together and the fore legs follow half a stride later,
        // which makes a gallop.
        body.Step(time / runningStride.count(), 46, 0.35f, {0, 0.08f, 0.5f, 0.58f});
    });
    // Begins and ends with the head level, as "stand" does, so the two join smoothly.
    animator.AddState("howl", 3.5s)
        .Turn(*body.head, {{0, Vec3(0)}, {0.5f, {-52, 0, 0}}, {2.8f, {-60, 0, 0}}, {3.5f, Vec3(0)}});
    // None of these transitions leads to "walk"; it has to be played by name.
    animator.GoWhen("move", 1, "run", "stand");
    animator.GoOnTrigger("run", "run");
    animator.GoOnTrigger("howl", "howl");
    animator.GoAtEnd("howl", "stand");
}

}  // namespace

void BuildBeast(Object& object, Species species) {
    const Anatomy beast = AnatomyOf(species);
    const Vec3 size = beast.trunk;
    MeshBuilder mesh;
    Skeleton body;
    // The legs are attached 0.3 half heights below the middle of the trunk, so this puts the feet
    // at y = 0. For the deer, 1.15 + 0.126 = 1.276 is the height of the trunk, and its legs hang
    // from 1.15.
    body.height = beast.legLength + size.y * 0.3f;
    DrawTrunk(mesh, beast);
    body.trunk = AddLimb(object, "Trunk", axis::up * body.height, mesh);
    DrawHead(mesh, beast);
    body.head = AddLimb(*body.trunk, "Head", {0, size.y * 0.3f, size.z * 0.72f}, mesh);
    for (std::size_t leg = 0; leg < body.legs.size(); ++leg) {
        mesh.Cone(Vec3(0), -axis::up * beast.legLength, beast.legRadius * 1.4f, beast.legRadius * 0.65f,
                  beast.coat.Shaded(0.85f), 4);
        // Odd indices are on the right and the upper two in front, which gives the order that the
        // lags in Animate count on.
        body.legs[leg] =
            AddLimb(*body.trunk, "Leg", size * Vec3(leg % 2 ? 0.58f : -0.58f, -0.3f, leg / 2 ? 0.68f : -0.68f), mesh);
    }
    Animate(object.Add<Animator>(), body);
}

void BuildBird(Object& object, Color plumage) {
    MeshBuilder mesh;
    // The body and the beak share the ring at z = 0.2, with the same radius, so they meet without
    // a step.
    mesh.Cone({0, 0, 0.2f}, {0, 0, -0.7f}, 0.16f, 0.03f, plumage, 4)
        .Cone({0, 0, 0.2f}, {0, 0, 0.65f}, 0.16f, 0, palette::orange, 4);
    AddLimb(object, "Body", Vec3(0), mesh);
    AnimationClip& flight = object.Add<Animator>().AddLoop("fly", 0.6s);
    for (const float side : {-1.0f, 1.0f}) {
        // Mirroring by `side` reverses the order of the corners, so the two wings face opposite
        // ways; the two-sided material shows both from above and below.
        mesh.Polygon({{0, 0, 0.25f}, {side * 0.6f, 0, 0.35f}, {side * 1.3f, 0, -0.2f}, {0, 0, -0.3f}}, plumage);
        Object& wing = object.AddChild("Wing");
        wing.Add<MeshRenderer>(mesh.Build(), materials::TwoSided());
        // Multiplying the angle by `side` makes both tips rise and fall together.
        flight.Turn(wing, {{0, {0, 0, side * 35}}, {0.3f, {0, 0, side * -25}}, {0.6f, {0, 0, side * 35}}});
    }
}

void BuildMonkey(Object& object) {
    const Color fur = Color::Hex(0x7d4e2d), face = palette::skin[0];
    MeshBuilder mesh;
    mesh.Sphere({0, 0.48f, 0}, {0.34f, 0.48f, 0.3f}, fur, 6).Sphere({0, 0.45f, 0.14f}, {0.22f, 0.32f, 0.2f}, face, 6);
    mesh.Sphere({0, 1.15f, 0.04f}, Vec3(0.3f), fur, 6).Sphere({0, 1.1f, 0.19f}, {0.22f, 0.2f, 0.19f}, face, 6);
    mesh.Beam({0, 0.12f, -0.2f}, {0, 0.2f, -0.7f}, 0.08f, fur).Beam({0, 0.2f, -0.7f}, {0, 0.85f, -0.8f}, 0.08f, fur);
    // The resting arm stays outside the mirrored part, because the other arm is a limb of its own
    // that waves.
    mesh.Beam({-0.3f, 0.8f, 0}, {-0.45f, 0.05f, 0.25f}, 0.12f, fur);
    mesh.Mirrored([&] {
        mesh.Sphere({0.32f, 1.18f, 0}, {0.11f, 0.13f, 0.05f}, face, 5)
            .Box({0.09f, 1.19f, 0.34f}, Vec3(0.06f), palette::charcoal);
        mesh.Beam({0.16f, 0.15f, 0}, {0.28f, 0.08f, 0.6f}, 0.15f, fur);
    });
    Object& body = AddLimb(object, "Body", Vec3(0), mesh);
    // The builder was emptied into the body just before, so this mesh holds the arm alone. As a
    // child of the body it sways along, and it points up from the shoulder so that a turn about z
    // waves it outwards.
    Object& arm = AddLimb(body, "Arm", {0.3f, 0.8f, 0}, mesh.Beam(Vec3(0), {0, 0.75f, 0.1f}, 0.12f, fur));
    object.Add<Animator>()
        .AddLoop("wave", 1.2s)
        .Turn(body, {{0, {0, -15, 5}}, {0.6f, {0, 15, -5}}, {1.2f, {0, -15, 5}}})
        .Turn(arm, {{0, {0, 0, -15}}, {0.6f, {0, 0, -65}}, {1.2f, {0, 0, -15}}});
}

}  // namespace kerbside::animals
