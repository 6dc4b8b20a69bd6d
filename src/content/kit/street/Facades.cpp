/*
 * Draws the parts of a building in layers. Walls are handled one at a time: the mesh is moved so
 * that the wall lies at z = 0, and windows and doors are then flat patches set slightly in front
 * of it, a higher coat over a lower one. Roofs are placed by the foot of their slope, on top of
 * the walls, and the pitched ones reach out past them by the same eaves.
 */
#include "content/kit/street/Facades.h"

#include <algorithm>

#include "content/kit/Palette.h"
#include "content/kit/street/Path.h"

namespace kerbside::facades {
namespace {

// The gap between layers that would otherwise share a plane and flicker.
constexpr float coatThickness = 0.04f;
constexpr float eaves = 0.45f;

}  // namespace

Surface Pane(Random& random) {
    const Surface glass = Surface(palette::glass.Shaded(random.Float(0.8f, 1.05f))).Glossy(0.6f);
    // A lit pane makes three calls on `random` and a dark one two, so a window more or less
    // changes whatever is drawn after it.
    return random.Chance(0.55f) ? glass.Glowing(random.Float(0.7f, 1)) : glass;
}

void OnWalls(Sketch& sketch, Vec3 base, Vec2 size, const std::function<void(float, int)>& draw) {
    for (int wall = 0; wall < 4; ++wall) {
        // The side walls see width and depth swapped. On a block of 10 by 6, wall 0 is 10 wide and
        // 3 from the centre, while wall 1 is 6 wide and 5 from it.
        const Vec2 seen = wall % 2 == 0 ? size : Vec2(size.y, size.x);
        sketch.mesh.At(Moved(Turned({base}, 90.0f * wall), {0, 0, seen.y / 2}), [&] { draw(seen.x, wall); });
    }
}

void Patch(Sketch& sketch, Vec2 center, Vec2 size, Surface surface, int coat) {
    const Vec2 low = center - size / 2.0f, high = center + size / 2.0f;
    const float z = coat * coatThickness;
    sketch.mesh.Quad({high.x, high.y, z}, {low.x, high.y, z}, {low.x, low.y, z}, {high.x, low.y, z}, surface);
}

void FramedWindow(Sketch& sketch, Vec2 center, Vec2 size) {
    Patch(sketch, center, size + 0.3f, palette::white);
    Patch(sketch, center, size, Pane(sketch.random), 2);
}

void Door(Sketch& sketch, float x, Color color) {
    Patch(sketch, {x, 1.2f}, {1.45f, 2.4f}, palette::white);
    Patch(sketch, {x, 1.1f}, {1.1f, 2.2f}, color, 2);
}

void WindowRows(Sketch& sketch, float width, int first, int end, bool framed) {
    constexpr Vec2 size{1.25f, 1.5f};
    // A width of 10 gives 3 framed columns, centred at -3.33, 0 and 3.33, or 2 plain ones. A
    // narrow wall still gets one.
    const int columns = std::max(1, static_cast<int>(width / (framed ? 2.6f : 3.4f)));
    for (int level = first; level < end; ++level) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 center{width * ((column + 0.5f) / columns - 0.5f), level * storey + 1.7f};
            if (framed) {
                FramedWindow(sketch, center, size);
            } else {
                Patch(sketch, center, size, Pane(sketch.random));
            }
        }
    }
}

void GableRoof(Sketch& sketch, Vec3 base, Vec2 size, float height, Color wall, Color roof) {
    constexpr float thickness = 0.28f;
    const float half = size.x / 2, gable = size.y / 2;
    // The slope carries on past the wall, so the eaves hang below `base`: with a half width of 4
    // and a height of 3, by about 0.34.
    const float x = half + eaves, y = -eaves * height / half, z = gable + eaves;
    const float ridge = height + thickness, edge = y + thickness;
    MeshBuilder& mesh = sketch.mesh;
    mesh.At({base}, [&] {
        mesh.Triangle({0, height, gable}, {-half, 0, gable}, {half, 0, gable}, wall);
        mesh.Triangle({0, height, -gable}, {half, 0, -gable}, {-half, 0, -gable}, wall);
        mesh.Mirrored([&] {
            mesh.Quad({0, ridge, z}, {x, edge, z}, {x, edge, -z}, {0, ridge, -z}, sketch.Top(roof));
            mesh.Quad({x, edge, z}, {0, ridge, z}, {0, height, z}, {x, y, z}, palette::white);
            mesh.Quad({0, ridge, -z}, {x, edge, -z}, {x, y, -z}, {0, height, -z}, palette::white);
            mesh.Quad({x, edge, -z}, {x, edge, z}, {x, y, z}, {x, y, -z}, roof.Shaded(0.8f));
        });
    });
}

void HipRoof(Sketch& sketch, Vec3 base, Vec2 size, float height, Color roof) {
    const float x = size.x / 2 + eaves, z = size.y / 2 + eaves;
    // Half the length of the ridge, which runs along X. Walls of 12 by 8 give 2, so all four
    // slopes run in equally far. For a square or deep plan it stays just above zero, which keeps
    // the quads from collapsing.
    const float ridge = std::max(0.01f, x - z);
    MeshBuilder& mesh = sketch.mesh;
    for (const float yaw : {0.0f, 180.0f}) {
        mesh.At(Turned({base}, yaw), [&] {
            mesh.Quad({ridge, height, 0}, {-ridge, height, 0}, {-x, 0, z}, {x, 0, z}, sketch.Top(roof));
            mesh.Triangle({ridge, height, 0}, {x, 0, z}, {x, 0, -z}, sketch.Top(roof));
        });
    }
}

void FlatRoof(Sketch& sketch, Vec3 base, Vec2 size, Color trim) {
    constexpr float cornice = 0.5f;
    sketch.mesh.Block(base, {size.x + 0.4f, cornice, size.y + 0.4f}, trim);
    const Vec3 top = base + Vec3(0, cornice + coatThickness, 0);
    sketch.mesh.Panel(top, size - 0.4f, axis::up, sketch.Top(palette::rock));
    // The middle strays at most a quarter of the size from the centre, so the box stays on a roof
    // of at least 5.6 by 4.4.
    const Vec3 spot{sketch.random.Float(-0.25f, 0.25f) * size.x, 0, sketch.random.Float(-0.25f, 0.25f) * size.y};
    sketch.mesh.Block(top + spot, {2.4f, sketch.random.Float(0.9f, 1.8f), 1.8f}, palette::steel);
}

void Paving(Sketch& sketch, Vec2 size, Color color) {
    sketch.mesh.Panel({0, 0.1f, 0}, size, axis::up, sketch.Top(color));
}

}  // namespace kerbside::facades
