/*
 * Builds a complete bus from its record, design and shared model. `BuildBus` gathers these in a
 * `BusAssembly` and passes it through a list of steps, each of which adds children or components
 * and may store what it made in the shared `BusProperties`. Later steps use what earlier ones left
 * there, so their order matters. The result is parked, with its first tyres and curtains and its
 * own paint chosen.
 */
#include "content/templates/bus/Bus.h"

#include "content/kit/Materials.h"
#include "content/kit/Sounds.h"
#include "content/templates/bus/BusAssembly.h"
#include "content/templates/bus/BusTextures.h"
#include "content/templates/bus/Damage.h"
#include "content/templates/bus/Interior.h"
#include "content/templates/bus/Wheels.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRig.h"
#include "game/Layers.h"
#include "game/garage/FifthBusExtraScript.h"
#include "game/garage/FutureBusExtraScript.h"
#include "game/garage/MainBusHeadline.h"
#include "game/passengers/Passengers.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

// The meshes come from the shared `BusModel`. What may change on one bus alone, such as the paint
// material, is copied first, so that other buses of the same kind keep their look.
void AddBody(const BusAssembly& assembly) {
    const BusModel& model = assembly.model;
    Object& chassis = assembly.chassis;
    BusProperties& properties = assembly.properties;

    properties.busMat = materials::Copy(materials::Lit());
    // A mesh of its own, since dents change it.
    AddPart(chassis, "Body", std::make_shared<Mesh>(*model.body), properties.busMat, true);
    AddPart(chassis, "Interior", model.interior, materials::Lit());
    AddPart(chassis, "Windows", model.glass, materials::Glass());
    AddPart(chassis, "Plates", model.plates, materials::Copy(materials::Lit(), model.plate));

    const Pose wheel = SteeringWheelPose(assembly.design);
    // The wheel is a child of its own, kept in `properties`, so that it can be turned apart from
    // the body.
    properties.steering = chassis.AddChild("Steering Wheel", wheel.position, wheel.rotation);
    properties.steering->Add<MeshRenderer>(model.steeringWheel, materials::Lit(), false);

    // The model has no neon mesh when its design adds none, and then `neonMat` stays unset.
    if (model.neon) {
        properties.neonMat = materials::Copy(materials::Unlit());
        AddPart(chassis, "Neon", model.neon, properties.neonMat);
    }
}

void AddSigns(const BusAssembly& assembly) {
    // One material for all the signs of this bus, copied because the scripts below are handed it
    // to work on the lettering.
    const MaterialPtr lettering = materials::Copy(materials::Unlit(), assembly.model.sign);
    Object& signs = AddPart(assembly.chassis, "Signs", assembly.model.signs, lettering);
    if (assembly.record.specialLivery) {
        // Drawn when the first bus with a special livery is built, then shared by later ones,
        // including those built for portraits.
        static const TexturePtr regular = CircuitLivery(), special = HalloweenLivery();
        auto& script = assembly.bus.Add<FutureBusExtraScript>();
        script.movingTextBus4 = lettering;
        script.regularFutureBusTexture = regular;
        script.halloweenFutureBusTexture = special;
        script.SetFutureBusTex(false);
    } else if (assembly.record.slowSign) {
        assembly.bus.Add<FifthBusExtraScript>().movingTextBus5 = lettering;
    } else {
        signs.Add<MainBusHeadline>();
    }
}

// Gives the passengers their seats and, for each door, a path of three points. The seats hang on
// the chassis and sway with it, while the paths hang on the bus itself and stay level with the
// road.
void AddPassengers(const BusAssembly& assembly) {
    const BusDesign& design = assembly.design;
    auto& passengers = assembly.bus.Add<Passengers>();
    passengers.departureTime = sounds::Spoken("departureTime");
    passengers.seats = assembly.chassis.AddChild("Seats");
    for (const Vec3 place : SeatPlaces(design)) {
        passengers.seats->AddChild("Seat", place + axis::up * Passengers::seatHeight);
    }

    // The points face out, because it is on the last that a passenger is put to get off.
    const Quat outwards = LookRotation(axis::right);
    // The side of the bus is at X 1.25, so a path leads from the kerb, 1.25 outside it, to a step
    // just inside at 1.1 and on to the aisle at 0.3. Doors are taken in the design's order, the
    // front one first.
    for (const Span door : design.doors) {
        Object& path = assembly.bus.AddChild("Door Path");
        path.AddChild("Kerb", {2.5f, 0.12f, door.Middle()}, outwards);
        path.AddChild("Step", {1.1f, design.shape.height.from, door.Middle()}, outwards);
        path.AddChild("Aisle", {0.3f, design.floor, door.Middle()}, outwards);
        passengers.doorPoses.emplace_back(path);
    }
}

void Rig(const BusAssembly& assembly) {
    const BusDesign& design = assembly.design;
    // Reaches to the nose and not just to the front of the body, so a bonnet counts towards the
    // size of the physical box and its middle.
    const Span length{design.shape.length.from, design.Nose()};
    const Span height = design.shape.height;
    VehicleRig rig{.bodySize = {busWidth, height.Length(), length.Length()},
                   .bodyCenter = {0, height.Middle(), length.Middle()},
                   .wheelbase = design.wheelbase,
                   .track = busWidth - tyreWidth,
                   .wheelRadius = Hull::wheelRadius,
                   .chassis = assembly.chassis};
    // The tyres must be in place by now, which is why `Rig` comes after `AddItems`. There must be
    // no more children than `wheelModels` has room for, since the copy does not check.
    std::ranges::copy(assembly.properties.tyres->Children(), rig.wheelModels.begin());

    CarController& controller = RigVehicle(assembly.bus, rig);
    controller.engineSound->clip = sounds::Effect("engine");
    controller.engineSound->group = carSoundsGroup;
    // A level has to undo both of these before the bus can drive: turn the controller on and make
    // the body no longer kinematic.
    controller.SetEnabled(false);
    controller.body->SetKinematic(true);
}

}  // namespace

Object& AddPart(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, bool castsShadows) {
    Object& part = parent.AddChild(std::move(name));
    part.Add<MeshRenderer>(std::move(mesh), std::move(material), castsShadows);
    return part;
}

void BuildBus(Object& bus, int index) {
    // Must stay ahead of the uses of `BusRecords()[index]`, which do not check the index; this
    // call throws for a bus that does not exist.
    const BusDesign& design = DesignOf(index);
    bus.name = BusRecords()[index].name;
    bus.tag = "Player";
    bus.layer = layers::bus;

    auto& properties = bus.Add<BusProperties>();
    properties.myIndex = index;
    properties.paints = PaintTable();
    properties.dustPosition = bus.AddChild("Dust", {0, 0.2f, design.shape.length.from});

    const BusAssembly assembly{bus,    bus.AddChild("Chassis"), properties, BusRecords()[index],
                               design, BusModel::Of(index)};
    // `AddBody` goes first and `Rig` last, because `Rig` reads the tyres that an earlier step has
    // stored.
    for (const auto add :
         {AddBody, AddSigns, AddLamps, AddDoors, AddWipers, AddItems, AddPassengers, AddCameraAnchors, Rig}) {
        add(assembly);
    }
    AddDamageModel(bus);
    // The selections need the materials and items that the steps above have made, so they come at
    // the end.
    properties.SetColor(BusRecords()[index].paint);
    properties.SelectTyres(0);
    properties.SelectCurtain(0);
}

TexturePtr BusPortrait(int index) {
    return Portrait([index](Object& bus) { BuildBus(bus, index); },
                    {.width = 512, .height = 320, .yaw = 230, .pitch = 10});
}

// Looks at the decal on the right side, from the right and a little above and ahead. The side is
// at X 1.25, so the camera stands at 7.75, and facing along the negated offset points it back at
// the middle of the decal.
Pose DecalViewpoint(int index) {
    const Hull::Area& decal = DesignOf(index).decal;
    const Vec3 middle{busWidth / 2, decal.height.Middle(), decal.girth.Middle()};
    const Vec3 offset{6.5f, 0.9f, 1.6f};
    return {middle + offset, LookRotation(-offset)};
}

}  // namespace kerbside
