/*
 * Builds the two kinds of bus stop, one where people wait to board and one where they get off.
 * Both public functions go through AddStop, which makes the stop object with its trigger, shelter
 * and marked bay, and then calls back so that each kind can add its own script and extras. All
 * parts hang below the stop, so its space is the bay's: x grows towards the pavement and z the way
 * the bus drives.
 */
#include "content/templates/people/Stops.h"

#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/kit/Sounds.h"
#include "content/templates/people/People.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Painter.h"
#include "game/passengers/PassengerDrop.h"
#include "game/passengers/PassengerSit.h"

namespace kerbside {
namespace {

/// How far ahead of the bay's middle the front of a bus sets the stop off.
constexpr float triggerLine = 4.2f;

/// What tells the two kinds of stop apart at a distance.
struct StopKind {
    const char* name;
    const char* tag;
    Color color;
    // Also the key of Roundel()'s cache, so two kinds must not share an icon in different colours.
    Icon icon;
};
constexpr StopKind pickUp{"Pick-up Stop", "PickPassengers", palette::yellow, Icon::Users};
constexpr StopKind dropOff{"Drop-off Stop", "DropPassengers", palette::green, Icon::FinishFlag};

void Show(Object& parent, std::string name, MeshBuilder& mesh, MaterialPtr material) {
    parent.AddChild(std::move(name)).Add<MeshRenderer>(mesh.Build(), std::move(material));
}

// Painted on the first call for an icon and shared by later ones. The colour counts only on that
// first call: another colour for the same icon gets the first material back. The white disc of
// radius 62 shows as a ring 7 pixels wide around the coloured one of 55.
MaterialPtr Roundel(Icon icon, Color color) {
    static std::map<Icon, MaterialPtr> made;
    MaterialPtr& material = made[icon];
    if (!material) {
        material = materials::Copy(materials::Ghost(), Painter::Paint(128, 128, [=](Painter& painter) {
                                       painter.Circle({64, 64}, 62, palette::white);
                                       painter.Circle({64, 64}, 55, color.Shaded(0.9f));
                                       painter.Symbol(icon, {64, 64}, 64, palette::white);
                                   }));
    }
    return material;
}

void AddShelter(Object& stop, const StopLayout& layout) {
    constexpr float length = 4, depth = 1.25f, height = 2.4f;
    const Color color = palette::accents[layout.seed % palette::accents.size()];
    // The shelter's origin is the foot of its back wall, so negative x leads to the road. With the
    // default kerb that is 2 + 2.8 - 0.15 = 4.65 m from the bay's middle.
    const float back = layout.kerbDistance + StopLayout::pavementDepth - 0.15f;
    Object& shelter = stop.AddChild("Shelter", {back, layout.pavementHeight, -0.5f});

    MeshBuilder frame, glass, sign;
    frame.RoundedBox({-depth / 2, height, 0}, {depth + 0.35f, 0.18f, length + 0.4f}, 0.08f, color);
    frame.Panel({-depth / 2, height - 0.1f, 0}, {0.3f, length - 0.6f}, -axis::up, Surface(palette::white).Glowing());
    for (const float z : {-length / 2, 0.0f, length / 2})
        frame.Block({0, 0, z}, {0.09f, height, 0.09f}, palette::slate);
    frame.Box({-0.3f, 0.46f, 0}, {0.4f, 0.06f, 2.6f}, palette::wood);
    for (const float z : {-1.1f, 1.1f}) frame.Block({-0.3f, 0, z}, {0.32f, 0.44f, 0.06f}, palette::slate);
    // A lit poster closes the end that the bus passes first.
    frame.Block({-0.5f, 0, -length / 2}, {1.0f, height, 0.1f}, palette::slate);
    // Wall, poster and disc are 0.1, 0.12 and 0.14 m thick, so each stands 0.01 m proud of the
    // last on both faces and no two surfaces coincide.
    frame.Box({-0.5f, 1.3f, -length / 2}, {0.8f, 1.6f, 0.12f}, Surface(palette::cream).Glowing(0.7f));
    frame.Cylinder({-0.5f, 1.55f, -length / 2 - 0.07f}, {-0.5f, 1.55f, -length / 2 + 0.07f}, 0.28f, color, 10);
    for (const float side : {-1.0f, 1.0f}) {
        glass.Panel({0, 1.3f, 0}, {length, 1.9f}, axis::right * side,
                    Surface(palette::glass.WithAlpha(0.35f)).Glossy());
    }

    // Taking `back` off turns a distance from the bay's middle into shelter space: 2 + 0.45 - 4.65
    // = -2.2, which is 0.45 m behind the kerb. The sign faces backwards, towards the arriving bus.
    const Vec3 post{layout.kerbDistance + 0.45f - back, 0, -4.8f};
    frame.Block(post, {0.07f, 2.4f, 0.07f}, palette::steel);
    sign.Panel(post + axis::up * 2.72f, Vec2(0.7f), -axis::forward, Color::white);
    Show(shelter, "Frame", frame, materials::Lit());
    Show(shelter, "Glass", glass, materials::Glass());
    Show(shelter, "Sign", sign, Roundel(Icon::Bus, palette::blue));
}

/// The glowing bay, with a roundel that bobs above it.
Object& AddMarker(Object& stop, const StopKind& kind) {
    constexpr float lift = 0.04f, line = 0.2f, wallHeight = 0.9f;
    const Vec2 half{StopLayout::bayWidth / 2, StopLayout::bayLength / 2};
    Object& marker = stop.AddChild("Bay");

    MeshBuilder mesh;
    // The fill, 3 m by 11.6 m, stops at the inner edges of the lines, and the end lines fit
    // between the side lines, so no two panels at this height overlap.
    mesh.Panel({0, lift, 0}, (half - line) * 2.0f, axis::up, kind.color.WithAlpha(0.28f));
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Panel({side * (half.x - line / 2), lift, 0}, {line, 2 * half.y}, axis::up, kind.color);
        mesh.Panel({0, lift, side * (half.y - line / 2)}, {2 * (half.x - line), line}, axis::up, kind.color);
        const auto corner = [&](float z, float y) {
            const Color fading = kind.color.WithAlpha(y > lift ? 0 : 0.5f);
            return MeshBuilder::MakeVertex({side * half.x, y, z}, axis::right, fading);
        };
        mesh.Add({corner(-half.y, wallHeight), corner(half.y, wallHeight), corner(half.y, lift), corner(-half.y, lift)},
                 {0, 1, 2, 0, 2, 3});
    }
    Show(marker, "Lines", mesh, materials::Ghost());

    const Vec3 low{0, 5.3f, triggerLine}, high = low + axis::up * 0.4f;
    Object& roundel = marker.AddChild("Roundel", low);
    Show(roundel, "Face", mesh.Panel(Vec3(0), Vec2(1.8f), -axis::forward, Color::white),
         Roundel(kind.icon, kind.color));
    marker.Add<Animator>().AddLoop("bob", 1.6s).Move(roundel, {{0, low}, {0.8f, high}, {1.6f, low}});
    return marker;
}

/// `finish` gives the stop its script, and is handed the marked bay.
Object& AddStop(Object& parent, const Pose& bay, const StopLayout& layout, const StopKind& kind,
                const std::function<void(Object& stop, Object& marker)>& finish) {
    constexpr float triggerDepth = 1.6f;
    Object& stop = parent.AddChild(kind.name, bay.position, bay.rotation);
    stop.tag = kind.tag;
    Build([&] {
        // The box reaches from 4.2 m to 5.8 m ahead of the bay's middle, just inside the bay's
        // front edge at 6 m, and is 1 m narrower than the bay.
        stop.Add<BoxCollider>(Vec3(StopLayout::bayWidth - 1, 3, triggerDepth),
                              Vec3(0, 1.5f, triggerLine + triggerDepth / 2))
            .AsTrigger();
        AddShelter(stop, layout);
        finish(stop, AddMarker(stop, kind));
    });
    return stop;
}

}  // namespace

Object& AddPickUpStop(Object& parent, const Pose& bay, int waitingPeople, const StopLayout& layout) {
    return AddStop(parent, bay, layout, pickUp, [&](Object& stop, Object& marker) {
        stop.Add<PassengerSit>().parkArea = marker;
        stop.Add<AudioSource>().clip = sounds::Effect("stopBell");

        Random random(layout.seed);
        const auto firstLook = static_cast<std::uint64_t>(random.Int(0, 1000));
        // Even numbers stand near the kerb and odd ones behind them, each 0.55 m further back than
        // the last. Index 14 is at 2.2 - 7.7 = -5.5 m, still within the bay's 6 m, but a longer
        // queue would run past its end. Consecutive seeds give each person in the queue a
        // different one.
        for (int index = 0; index < waitingPeople; ++index) {
            const Vec3 place{layout.kerbDistance + (index % 2 == 0 ? 0.8f : 1.45f) + random.Float(-0.15f, 0.15f),
                             layout.pavementHeight, 2.2f - 0.55f * index + random.Float(-0.1f, 0.1f)};
            BuildPassenger(stop.AddChild("Passenger", place, Euler(0, random.Float(-150, -80), 0)), firstLook + index);
        }
    });
}

Object& AddDropOffStop(Object& parent, const Pose& bay, const StopLayout& layout) {
    return AddStop(parent, bay, layout, dropOff, [&](Object& stop, Object& marker) {
        auto& drop = stop.Add<PassengerDrop>();
        drop.parkArea = marker;
        drop.busPose = stop.AddChild("Bus Pose");
        drop.reachedDestination = sounds::Spoken("reachedDestination");
        drop.finalStop = stop.AddChild("Final Path");
        // The path runs from near the front of the bay to 14 m beyond it, 1.1 m behind the kerb.
        // The points are added in walking order.
        for (const float z : {5.5f, 20.0f}) {
            drop.finalStop->AddChild("Point", {layout.kerbDistance + 1.1f, layout.pavementHeight, z});
        }
    });
}

}  // namespace kerbside
