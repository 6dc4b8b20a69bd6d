/*
 * Builds animated people from a cast of shared meshes. A person holds an upright puppet with
 * swinging limbs and a seated one, and an Animator shows one or the other according to a single
 * passenger state parameter. BuildPerson sets this up, BuildPassenger and AddPedestrian add the
 * movement on top, and MakeCharacters offers one passenger builder for each member of the cast.
 */
#include "content/templates/people/People.h"

#include <cmath>
#include <map>

#include "content/kit/Materials.h"
#include "content/templates/people/Figure.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/passengers/CharacterMove.h"
#include "game/passengers/PassengerState.h"
#include "game/passengers/PedestrianMovement.h"

namespace kerbside {
namespace {

/// How many different people there are.
constexpr std::uint64_t castSize = 32;

struct PersonMeshes {
    MeshPtr trunk, arm, leg, seated;
};

// Models a cast member on first use and keeps the meshes for later calls; seeds 1 and 33 share
// them, as 33 % 32 = 1. An empty trunk marks an entry not yet built. The returned reference stays
// valid because a std::map doesn't move its elements when others are added.
const PersonMeshes& MeshesOf(std::uint64_t seed) {
    static std::map<std::uint64_t, PersonMeshes> cast;
    PersonMeshes& meshes = cast[seed % castSize];
    if (!meshes.trunk) {
        const Figure figure(seed % castSize);
        // Gives each part a builder of its own, so that a limb's mesh keeps its joint at the
        // origin and can turn about it.
        const auto model = [&](void (Figure::*part)(MeshBuilder&) const) {
            MeshBuilder mesh;
            (figure.*part)(mesh);
            return mesh.Build();
        };
        meshes = {model(&Figure::ModelTrunk), model(&Figure::ModelArm), model(&Figure::ModelLeg),
                  model(&Figure::ModelSeated)};
    }
    return meshes;
}

/// The parts of a person that the animation moves.
struct Puppet {
    struct Limb {
        Ref<Object> object;
        /// Its share of the swing; opposite limbs have opposite signs.
        float share;
    };

    Ref<Object> upright, seated;
    std::vector<Limb> limbs;

    // Switches both objects together, so that the standing and seated bodies never show at once.
    void Sit(bool isSeated) const {
        upright->SetActive(!isSeated);
        seated->SetActive(isSeated);
    }

    /// `swing` is in degrees.
    void Stride(float swing) const {
        // Needed on each call, since the seated state may have hidden the upright body.
        Sit(false);
        // Spread legs reach less far down, so the body sinks by half the height they lose. At 33
        // degrees that is 0.8 * (1 - 0.839) * 0.5, about 0.064.
        upright->SetLocalPosition(axis::up * Figure::hip.y * (std::cos(Radians(swing)) - 1) * 0.5f);
        for (const Limb& limb : limbs) limb.object->SetLocalRotation(Euler(swing * limb.share, 0, 0));
    }
};

Puppet AddPuppet(Object& person, const PersonMeshes& meshes) {
    const auto addPart = [](Object& parent, std::string name, Vec3 place, const MeshPtr& mesh) -> Object& {
        Object& part = parent.AddChild(std::move(name), place);
        part.Add<MeshRenderer>(mesh, materials::Lit());
        return part;
    };
    Puppet puppet{addPart(person, "Upright", Vec3(0), meshes.trunk), addPart(person, "Seated", Vec3(0), meshes.seated)};
    // Leg and arm on one side get opposite shares, so they swing against each other as in a
    // natural walk. They are children of the upright body, and so sink and disappear with it.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 mirror{side, 1, 1};
        puppet.limbs.push_back({addPart(*puppet.upright, "Leg", Figure::hip * mirror, meshes.leg), side});
        puppet.limbs.push_back({addPart(*puppet.upright, "Arm", Figure::shoulder * mirror, meshes.arm), -side});
    }
    puppet.Sit(false);
    return puppet;
}

}  // namespace

void BuildPerson(Object& person, std::uint64_t seed) {
    person.name = "Person";
    const Puppet puppet = AddPuppet(person, MeshesOf(seed));
    auto& animator = person.Add<Animator>();
    // Gives five speeds from 0.9 to 1.1. It uses the whole seed, so two people with the same
    // meshes can still move at different speeds.
    animator.speed = 0.9f + 0.05f * (seed % 5);

    const auto addStride = [&](const char* state, float value, Seconds period, float swing) {
        // The inner function copies what it uses, because the animator calls it after this method
        // has returned. The sine is zero at both ends of the period, so the loop repeats without a
        // jump.
        animator.AddLoop(state, period).Drive([=](float time) {
            puppet.Stride(swing * std::sin(2 * pi * time / period.count()));
        });
        animator.GoWhen(passengerState::parameter, value, state);
    };
    // Standing is the same motion as walking, but slow and small: a sway of 2.5 degrees instead of
    // 33.
    addStride("standing", passengerState::standing, 3.5s, 2.5f);
    addStride("walking", passengerState::walking, 0.8s, 33);
    animator.AddState("seated").Drive([puppet](float) { puppet.Sit(true); });
    animator.GoWhen(passengerState::parameter, passengerState::seated, "seated");
}

// BuildPerson has to run first: it adds the Animator that is fetched here, and sets a name that is
// then replaced.
void BuildPassenger(Object& person, std::uint64_t seed) {
    BuildPerson(person, seed);
    person.name = "Passenger";
    person.Add<CharacterMove>().animator = person.Get<Animator>();
}

Object& AddPedestrian(Object& parent, const std::vector<Vec3>& loop, std::uint64_t seed) {
    // The pedestrian starts at the first point and heads for the second, so both must exist.
    if (loop.size() < 2) Fail("a pedestrian's loop needs at least two points");
    // The points belong to the parent, not to the pedestrian, so they don't move along with the
    // walker.
    Object& points = parent.AddChild("Pedestrian Loop");
    for (const Vec3 point : loop) points.AddChild("Point", point);

    Object& pedestrian = parent.AddChild("Pedestrian", loop.front());
    Build([&] {
        BuildPerson(pedestrian, seed);
        pedestrian.name = "Pedestrian";
        const Ref<Animator> animator = pedestrian.Get<Animator>();
        animator->SetFloat(passengerState::parameter, passengerState::walking);
        auto& movement = pedestrian.Add<PedestrianMovement>();
        movement.target = points.Child(1);
        // Scales with the animation so that steps and ground covered stay in proportion: at speed
        // 0.9 it is 0.0234, at 1.1 it is 0.0286.
        movement.moveSpeed = 0.026f * animator->speed;
    });
    return pedestrian;
}

Characters MakeCharacters() {
    Characters characters;
    for (std::uint64_t seed = 0; seed < castSize; ++seed) {
        // Captures the seed by value, as the loop variable is gone by the time the builder is
        // called. No mesh is modelled until then.
        characters.characterList.emplace_back([seed](Object& person) { BuildPassenger(person, seed); });
    }
    return characters;
}

}  // namespace kerbside
