/*
 * Builds the tyres, flags and decals a bus can wear, plus its curtains, and leaves their handles
 * in the BusProperties of the assembly. The first three work alike: a parent gets one inactive
 * child per item, in index order, so choosing an item means activating the child with its index.
 * Curtains are a single mesh whose material is a copy made for this bus.
 */
#include "content/kit/Materials.h"
#include "content/templates/bus/Bus.h"
#include "content/templates/bus/BusAssembly.h"
#include "content/templates/bus/ItemArt.h"
#include "content/templates/bus/Wheels.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace kerbside {
namespace {

/// Gives `parent` a child for each item of a kind, all switched off, and has `fill` build each.
Object& AddChoices(Object& parent, AccessoryType type, const std::function<void(Object&, int)>& fill) {
    for (int index = 0; index < KindOf(type).count; ++index) {
        Object& item = parent.AddChild(ItemRecords(type)[index].name);
        item.SetActive(false);
        fill(item, index);
    }
    return parent;
}

// Each of the four hubs holds a full set of tyres, so a change of tyre has to be made under all
// four.
Object& AddWheels(const BusAssembly& assembly) {
    Object& wheels = assembly.bus.AddChild("Wheels");
    for (const float axle : {1.0f, -1.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            // Half a tyre's width in from the side, which brings the outer face flush with
            // busWidth / 2.
            const Vec3 hub{side * (busWidth - tyreWidth) / 2, Hull::wheelRadius, axle * assembly.design.wheelbase / 2};
            AddChoices(wheels.AddChild("Wheel", hub), AccessoryType::Tyre, [&](Object& tyre, int index) {
                // The mesh has its outer face towards +X, so the wheels on the other side are
                // turned about.
                tyre.SetLocalRotation(Euler(0, side > 0 ? 0 : 180, 0));
                tyre.Add<MeshRenderer>(WheelMesh(index), materials::Lit());
            });
        }
    }
    return wheels;
}

/// A pair on the front of the roof, splayed so that they show from behind.
void AddFlags(const BusAssembly& assembly, Object& pair, int index) {
    const float roof = assembly.design.shape.height.to;
    const float z = assembly.hull.Point(assembly.hull.Front(0), roof).z - 0.45f;
    AnimationClip& flutter = pair.Add<Animator>().AddLoop("flutter", 1.4s);
    for (const float side : {-1.0f, 1.0f}) {
        Object& flag = AddPart(pair, "Flag", FlagMesh(), FlagMaterial(index));
        const Vec3 near{0, -side * 32, 0}, far{0, -side * 50, 0};
        flag.SetLocalPosition({side * 0.62f, roof - 0.03f, z});
        flag.SetLocalRotation(Euler(near));
        // The far key falls at 0.85 s on one side and 0.55 s on the other, so the two don't wave
        // in step.
        flutter.Turn(flag, {{0, near}, {0.7f + side * 0.15f, far}, {1.4f, near}});
    }
}

}  // namespace

void AddItems(const BusAssembly& assembly) {
    BusProperties& properties = assembly.properties;
    Object& chassis = assembly.chassis;
    properties.tyres = AddWheels(assembly);
    properties.flags = AddChoices(chassis.AddChild("Flags"), AccessoryType::Flag,
                                  [&](Object& pair, int index) { AddFlags(assembly, pair, index); });
    properties.personalize = AddChoices(
        chassis.AddChild("Decals"), AccessoryType::Personalize,
        [&](Object& decal, int index) { decal.Add<MeshRenderer>(assembly.model.decals, DecalMaterial(index)); });

    properties.busCurtain = materials::Copy(materials::Ghost());
    properties.hasCurtains = assembly.record.curtains;
    if (properties.hasCurtains) {
        AddPart(chassis, "Curtains", assembly.model.curtains, properties.busCurtain);
    }
}

}  // namespace kerbside
