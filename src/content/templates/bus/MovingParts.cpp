/*
 * Adds the parts of the bus that light up or move: lamps, indicators, doors and wipers. Their
 * handles go into BusProperties, and the rest of the program works them from there. Lamps start
 * inactive and light when their object is activated, the doors answer to the triggers doorOpen and
 * doorClose, and the wipers wait with their animator and sound disabled.
 */
#include "content/kit/Materials.h"
#include "content/templates/SoundPlayer.h"
#include "content/templates/bus/BusAssembly.h"
#include "content/templates/bus/Coachwork.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace kerbside {
namespace {

MaterialPtr GlowMaterial(float strength) {
    MaterialPtr material = materials::Copy(materials::Glow());
    // The left indicator is the common mesh mirrored by a negative scale, which reverses its
    // triangles. Drawn from both sides, it shows either way.
    material->doubleSided = true;
    material->SetColor("_Color", Color::white.Shaded(strength));
    return material;
}

// The material is made on the first call and shared by the lamps of every bus, so a change to it
// would show on all of them.
Object& AddGlow(const BusAssembly& assembly, std::string name, Lamp kind) {
    static const MaterialPtr glow = GlowMaterial(1);
    Object& lamps = AddPart(assembly.chassis, std::move(name), assembly.model.glows[static_cast<int>(kind)], glow);
    lamps.SetActive(false);
    return lamps;
}

/// The brake lamps at half strength, which outline the bus in the dark.
void AddTailLights(const BusAssembly& assembly, Object& headLights) {
    // A separate, dimmer material. As a child of the head lights, this part goes on and off with
    // them.
    static const MaterialPtr glow = GlowMaterial(0.5f);
    AddPart(headLights, "Tail Lights", assembly.model.glows[static_cast<int>(Lamp::Brake)], glow);
}

// One mesh serves both sides: a `side` of -1 mirrors it across the bus.
Object& AddIndicator(const BusAssembly& assembly, std::string name, float side) {
    Object& indicator = AddGlow(assembly, std::move(name), Lamp::Indicator);
    indicator.SetLocalScale({side, 1, 1});
    const Ref<MeshRenderer> renderer = indicator.Get<MeshRenderer>();
    const Ref<AudioSource> tick = AddCarSound(indicator, "indicatorTick", 0.4f);
    const auto blink = [renderer, tick](float lit) {
        // Compares before the renderer is switched, so the tick sounds on a change of state and
        // not on each frame.
        if (renderer->IsEnabled() != (lit > 0)) tick->Play();
        renderer->SetEnabled(lit > 0);
    };
    // Step holds a value until the next key: lit for 0.45 s, then dark for the remaining 0.35 s.
    indicator.Add<Animator>().AddLoop("blink", 0.8s).Value({{0, 1}, {0.45f, 0}}, blink, Ease::Step);
    return indicator;
}

}  // namespace

// The head lights have to come first, because the tail lights and the beam are hung on them as
// children.
void AddLamps(const BusAssembly& assembly) {
    BusProperties& properties = assembly.properties;
    properties.headLights = AddGlow(assembly, "Head Lights", Lamp::Head);
    AddTailLights(assembly, *properties.headLights);
    properties.backLights = AddGlow(assembly, "Brake Lights", Lamp::Brake);
    properties.reverseLightsOn = AddGlow(assembly, "Reverse Lights", Lamp::Reverse);
    properties.leftIndicator = AddIndicator(assembly, "Left Indicator", -1);
    properties.rightIndicator = AddIndicator(assembly, "Right Indicator", 1);

    // Hung well above the lamps, because a beam that grazes the road would hardly light it.
    auto& beam =
        properties.headLights->AddChild("Beam", {0, 2.6f, assembly.design.Nose() + 0.3f}, Euler(20, 0, 0)).Add<Light>();
    beam.spotAngle = 84;
    beam.range = 55;
    // Any stronger would bleach a pale wall.
    beam.intensity = 0.76f;
    beam.color = Color::Hex(0xffd07a);
}

// The doors run through closed, opening, closing and back to closed. Nothing leads on from the end
// of opening, so they stay open until doorClose arrives.
void AddDoors(const BusAssembly& assembly) {
    Object& doors = assembly.chassis.AddChild("Doors");
    auto& animator = doors.Add<Animator>();
    const Ref<AudioSource> hiss = AddCarSound(doors, "doors", 0.7f);
    AnimationClip& closed = animator.AddState("closed");
    AnimationClip& opening = animator.AddState("opening", 1.1s).Call(0.02s, [hiss] { hiss->Play(); });
    AnimationClip& closing = animator.AddState("closing", 0.9s).Call(0.02s, [hiss] { hiss->Play(); });

    for (std::size_t index = 0; index < assembly.model.doorLeaves.size(); ++index) {
        Object& leaves = AddPart(doors, "Leaves", assembly.model.doorLeaves[index], assembly.properties.busMat, true);
        AddPart(leaves, "Glass", assembly.model.doorGlass[index], materials::Glass());
        const Vec3 shut{0}, out{0.1f, 0, 0};
        // The leaves first move out by 0.1, clear of the bodywork, and then slide 0.44 apart along
        // the bus. Closing runs the same path backwards.
        const Vec3 open = out + axis::forward * (index == 0 ? -0.44f : 0.44f);
        closed.Move(leaves, {{0, shut}});
        opening.Move(leaves, {{0, shut}, {0.3f, out}, {1.1f, open}});
        closing.Move(leaves, {{0, open}, {0.65f, out}, {0.9f, shut}});
    }
    animator.GoOnTrigger("doorOpen", "opening");
    animator.GoOnTrigger("doorClose", "closing", "opening");
    // Uses the trigger up, which would otherwise wait and shut the doors at the next stop.
    animator.GoOnTrigger("doorClose", "closed", "closed");
    animator.GoAtEnd("closing", "closed");
    assembly.properties.doorAnim = animator;
}

void AddWipers(const BusAssembly& assembly) {
    const Hull& hull = assembly.hull;
    Object& wipers = assembly.chassis.AddChild("Wipers");
    auto& animator = wipers.Add<Animator>();
    AnimationClip& wipe = animator.AddLoop("wipe", 1.2s);

    const float sill = assembly.design.windscreens.front().from;
    const Vec3 parked{0, 0, 82}, raised{0, 0, -12};
    for (const float offset : {-0.12f, 0.78f}) {
        const Vec3 pivot = hull.Point(hull.Front(offset), sill + 0.02f, 0.04f);
        // Taken a little to the side of the pivot and above it, within the blade's sweep, so that
        // the blade lies along the curved glass there.
        const Vec3 facing = hull.Normal(hull.Front(offset - 0.3f), sill + 0.35f);
        Object& blade = AddPart(wipers.AddChild("Pivot", pivot, LookRotation(facing)), "Blade", assembly.model.wiper,
                                materials::Lit());
        // The pivot already faces the way the glass does, so the blade needs to turn about its own
        // Z axis alone. The pose is set by hand because the animator starts disabled.
        blade.SetLocalRotation(Euler(parked));
        wipe.Turn(blade, {{0, parked}, {0.6f, raised}, {1.2f, parked}});
    }

    AudioSource& sound = AddCarSound(wipers, "wipers", 0.5f);
    // With playOnEnable set, enabling the source is enough to start the sound.
    sound.loop = sound.playOnEnable = true;
    sound.SetEnabled(false);
    animator.SetEnabled(false);
    assembly.properties.wipers = animator;
}

}  // namespace kerbside
