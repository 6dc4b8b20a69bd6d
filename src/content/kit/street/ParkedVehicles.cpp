/*
 * Draws roadside vehicles in metres, front towards positive z, from blocks, panels, cylinders and
 * side views drawn out to a width. Those on wheels share their steps: a paint, a body of their
 * own, then Axles for the wheels and FinishVehicle for lamps and a box collider. Saloon does all
 * of this but the paint for three cars, which then add their own trim. Trim is often a few
 * centimetres wider than what it covers, so that faces don't coincide and flicker.
 */
#include "content/kit/street/ParkedVehicles.h"

#include "content/kit/Palette.h"
#include "content/kit/street/Path.h"

namespace kerbside::models {
namespace {

constexpr Surface glazing = Surface(palette::glass.Shaded(0.62f)).Glossy(0.7f);

// On average one in four is plain and the rest take an accent. It makes two random draws, so a
// draw added before or between them changes the colours that a seed gives.
Surface Paintwork(Sketch& sketch) {
    constexpr std::array plain{palette::white, palette::steel, palette::slate};
    const Color color = sketch.random.Chance(0.25f) ? sketch.random.Pick(plain) : sketch.random.Pick(palette::accents);
    return Surface(color).Glossy(0.4f);
}

/// A convex side view of (z, y) points, drawn out to that width.
void Body(Sketch& sketch, std::vector<Vec2> side, float width, Surface surface) {
    // The prism is drawn out along z, so the turn sends its first coordinate forwards and its
    // depth across: (2.1, 0.76) ends up 2.1 m ahead and 0.76 m up.
    sketch.mesh.At(Turned({}, -90), [&] { sketch.mesh.Prism(std::move(side), -width / 2, width / 2, surface); });
}

// One cylinder from side to side makes both wheels of an axle. Its centre is a radius up, so it
// touches the ground, and its ends stand 3 cm outside the body, with the hubs 1 cm farther out.
void Axles(Sketch& sketch, float width, float radius, std::initializer_list<float> places) {
    const float x = width / 2 + 0.03f;
    for (const float z : places) {
        sketch.mesh.Cylinder({-x, radius, z}, {x, radius, z}, radius, palette::charcoal, 7);
        sketch.mesh.Mirrored([&] {
            sketch.mesh.Disc({x + 0.01f, radius, z}, radius / 2, axis::right, palette::steel, 5);
        });
    }
}

/// Lamps at both ends, and the collider, of a vehicle of that size.
void FinishVehicle(Sketch& sketch, Vec3 size, float lampHeight) {
    // The lamps hang 2 cm beyond each end, so size.z has to be the true length of the body. At a
    // width of 1.8, x is 0.58 and a lamp spans 0.38 to 0.78, within the side at 0.9.
    const float x = size.x / 2 - 0.32f, z = size.z / 2 + 0.02f;
    sketch.mesh.Mirrored([&] {
        sketch.mesh.Panel({x, lampHeight, z}, {0.4f, 0.16f}, axis::forward, palette::lamplight);
        sketch.mesh.Panel({x, lampHeight, -z}, {0.4f, 0.16f}, -axis::forward, palette::red.Shaded(0.8f));
    });
    sketch.Solid(Vec3(0), size);
}

/// Its rear window comes down at `tail`.
void Saloon(Sketch& sketch, Surface paint, float tail) {
    Body(sketch, {{-2.1f, 0.28f}, {-2.1f, 0.92f}, {1.1f, 0.92f}, {2.1f, 0.76f}, {2.1f, 0.28f}}, 1.8f, paint);
    Body(sketch, {{tail, 0.92f}, {tail + 0.45f, 1.42f}, {0.4f, 1.42f}, {1.05f, 0.92f}}, 1.6f, glazing);
    // With tail at -1.5 the glass is flat on top from -1.05 to 0.4, and this roof runs from -1.075
    // to 0.425. Its length is -tail, so tail must be negative.
    sketch.mesh.Block({0, 1.42f, (tail + 0.85f) / 2}, {1.62f, 0.07f, -tail}, sketch.Top(paint.color));
    Axles(sketch, 1.8f, 0.35f, {-1.3f, 1.3f});
    FinishVehicle(sketch, {1.8f, 1.5f, 4.2f}, 0.64f);
}

}  // namespace

void Car(Sketch& sketch) {
    const Surface paint = Paintwork(sketch);
    // At -2 the rear window drops almost to the end of the body at -2.1; at -1.5 it leaves a boot
    // lid of 0.6 m.
    Saloon(sketch, paint, sketch.random.Chance(0.5f) ? -2 : -1.5f);
}

void Taxi(Sketch& sketch) {
    Saloon(sketch, Surface(palette::yellow).Glossy(0.4f), -1.5f);
    sketch.mesh.Block({0, 0.72f, -0.3f}, {1.84f, 0.12f, 2.4f}, palette::charcoal);
    sketch.mesh.Block({0, 1.49f, -0.3f}, {0.7f, 0.22f, 0.28f}, Surface(palette::white).Glowing());
}

void PoliceCar(Sketch& sketch) {
    Saloon(sketch, Surface(palette::white).Glossy(0.4f), -1.5f);
    sketch.mesh.Block({0, 0.55f, -0.2f}, {1.84f, 0.28f, 3}, palette::blue);
    sketch.mesh.Block({-0.3f, 1.49f, -0.2f}, {0.6f, 0.16f, 0.3f}, palette::blue);
    sketch.mesh.Block({0.3f, 1.49f, -0.2f}, {0.6f, 0.16f, 0.3f}, palette::red);
}

void PickUpTruck(Sketch& sketch) {
    const Surface paint = Paintwork(sketch);
    Body(sketch, {{-2.5f, 0.35f}, {-2.5f, 1.15f}, {1.5f, 1.15f}, {2.5f, 1}, {2.5f, 0.35f}}, 1.9f, paint);
    Body(sketch, {{-0.4f, 1.15f}, {-0.3f, 1.75f}, {0.9f, 1.75f}, {1.45f, 1.15f}}, 1.7f, glazing);
    sketch.mesh.Block({0, 1.75f, 0.3f}, {1.72f, 0.07f, 1.3f}, sketch.Top(paint.color));
    sketch.mesh.Panel({0, 1.17f, -1.45f}, {1.6f, 1.8f}, axis::up, palette::charcoal);
    sketch.mesh.Block({0.2f, 1.15f, -1.3f}, {0.9f, 0.45f, 1}, palette::wood);
    Axles(sketch, 1.9f, 0.42f, {-1.5f, 1.6f});
    FinishVehicle(sketch, {1.9f, 1.8f, 5}, 0.8f);
}

void Van(Sketch& sketch) {
    const Surface paint = Paintwork(sketch);
    Body(sketch, {{-2.5f, 0.3f}, {-2.5f, 1.25f}, {1.9f, 1.25f}, {2.5f, 1}, {2.5f, 0.3f}}, 1.9f, paint);
    Body(sketch, {{0.5f, 1.25f}, {0.5f, 2}, {1.3f, 2}, {1.85f, 1.25f}}, 1.8f, glazing);
    sketch.mesh.Block({0, 1.25f, -1}, {1.9f, 0.75f, 3}, paint);
    sketch.mesh.Block({0, 2, -0.58f}, {1.86f, 0.16f, 3.84f}, sketch.Top(palette::white));
    Axles(sketch, 1.9f, 0.38f, {-1.5f, 1.6f});
    FinishVehicle(sketch, {1.9f, 2.15f, 5}, 0.8f);
}

void CarOrVan(Sketch& sketch) {
    sketch.random.Chance(0.25f) ? Van(sketch) : Car(sketch);
}

void Lorry(Sketch& sketch) {
    const Surface paint = Paintwork(sketch);
    MeshBuilder& mesh = sketch.mesh;
    mesh.Block({0, 0.45f, 0}, {2.2f, 0.5f, 7.5f}, palette::slate);
    mesh.Block({0, 0.7f, 2.78f}, {2.3f, 1, 1.9f}, paint);
    mesh.Block({0, 1.7f, 2.75f}, {2.2f, 0.75f, 1.8f}, glazing);
    mesh.Block({0, 2.45f, 2.75f}, {2.3f, 0.2f, 1.9f}, sketch.Top(paint.color));
    mesh.Block({0, 0.95f, -1.03f}, {2.4f, 2.3f, 5.4f}, palette::white);
    // Wider than the white box by 3 cm a side but shorter, so the stripe shows on the flanks and
    // not at the ends.
    mesh.Block({0, 1.7f, -1.03f}, {2.46f, 0.6f, 4.6f}, paint);
    Axles(sketch, 2.3f, 0.48f, {-2.3f, 2.6f});
    FinishVehicle(sketch, {2.4f, 3.25f, 7.5f}, 0.8f);
}

void Coach(Sketch& sketch) {
    const Surface paint = Surface(sketch.random.Pick(palette::accents)).Glossy(0.4f);
    MeshBuilder& mesh = sketch.mesh;
    mesh.Block({0, 0.35f, 0}, {2.5f, 0.95f, 10}, paint);
    mesh.Block({0, 1.3f, 0}, {2.5f, 0.3f, 10}, palette::white);
    mesh.Block({0, 1.6f, 0}, {2.42f, 1.05f, 9.9f}, glazing);
    for (const float z : {-4.7f, -2.4f, 0.0f, 2.4f}) mesh.Block({0, 1.6f, z}, {2.48f, 1.05f, 0.2f}, palette::white);
    Body(sketch, {{-5, 2.65f}, {-4.8f, 3}, {4.6f, 3}, {5, 2.65f}}, 2.5f, palette::white);
    mesh.Block({0, 3, -1}, {1.6f, 0.22f, 2.6f}, sketch.Top(paint.color));
    Axles(sketch, 2.5f, 0.5f, {-2.8f, 3});
    FinishVehicle(sketch, {2.5f, 3, 10}, 0.85f);
}

void Digger(Sketch& sketch) {
    MeshBuilder& mesh = sketch.mesh;
    mesh.Mirrored([&] { mesh.Block({0.8f, 0, -1.3f}, {0.55f, 0.7f, 3.2f}, palette::charcoal); });
    mesh.Block({0, 0.7f, -1.5f}, {2.1f, 0.8f, 2.6f}, palette::yellow);
    mesh.Block({-0.35f, 1.5f, -1}, {1.2f, 1, 1.3f}, glazing);
    mesh.Block({-0.35f, 2.5f, -1}, {1.35f, 0.12f, 1.45f}, sketch.Top(palette::yellow));
    mesh.Beam({0.6f, 1.3f, -0.5f}, {0.6f, 3.2f, 1.3f}, 0.35f, palette::yellow);
    mesh.Beam({0.6f, 3.2f, 1.3f}, {0.6f, 0.8f, 2.5f}, 0.28f, palette::yellow);
    mesh.Block({0.6f, 0.1f, 2.5f}, {0.9f, 0.7f, 0.8f}, palette::slate);
    // The tracks reach back to -2.9 and the bucket forward to 2.9, so a box of 6 m about the
    // origin spans both.
    sketch.Solid(Vec3(0), {2.2f, 2.6f, 6});
}

void Boat(Sketch& sketch) {
    MeshBuilder& mesh = sketch.mesh;
    const Color hull = sketch.random.Pick(palette::accents);
    // The hull is its outline from above, drawn out downwards.
    mesh.At({Vec3(0), Euler(90, 0, 0)}, [&] {
        // The quarter turn about x sends the outline's second coordinate forwards and its depth
        // down, so -0.6 becomes a deck 0.6 m up, where the cabin stands, and 0 the waterline.
        mesh.Prism({{-0.9f, -2.5f}, {-1.1f, 0.8f}, {0, 3}, {1.1f, 0.8f}, {0.9f, -2.5f}}, -0.6f, 0, hull);
    });
    mesh.Block({0, 0.6f, -0.6f}, {1.3f, 0.6f, 1.9f}, glazing);
    mesh.Block({0, 1.2f, -0.6f}, {1.5f, 0.12f, 2.2f}, palette::white);
}

}  // namespace kerbside::models
