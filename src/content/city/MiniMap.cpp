/*
 * Draws the city as flat shapes on a layer of their own, and films them from above into a texture
 * that the HUD shows. `DrawCity`, `MarkCar` and `BusIcon` all finish in `Show`, which puts a mesh
 * on that layer, and the camera from `AddDisplay` has only that layer in its mask. `On` gives the
 * shapes their heights, so the order of `Sheet` decides what covers what. `DrawCity` reads the
 * level's `Route` and its passenger stops, so both must be in place before it is called.
 */
#include "content/city/MiniMap.h"

#include "content/city/CityLevelRecord.h"
#include "content/city/CityPlan.h"
#include "content/city/Waterfront.h"
#include "content/kit/Materials.h"
#include "content/kit/Theme.h"
#include "content/kit/street/Route.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widgets.h"
#include "game/Layers.h"
#include "game/camera/MiniMapCameraFollow.h"
#include "game/camera/Pointer.h"
#include "game/passengers/PassengerSit.h"

namespace kerbside::miniMap {
namespace {

constexpr int pixels = 256;
/// From the bus to the edge of the map, in metres.
constexpr float reach = 105;

constexpr Color landColor = Color::Hex(0x1f3b52);
constexpr Color blockColor = Color::Hex(0x2d4c7c);
constexpr Color parkColor = Color::Hex(0x2f8a5b);
constexpr Color seaColor = Color::Hex(0x2a83c4);
constexpr Color beachColor = Color::Hex(0x8f8a6e);
constexpr Color roadColor = Color::Hex(0x8ea4cc);
constexpr float roadWidth = 15;

/// What is drawn over what.
enum class Sheet { Ground, Blocks, Roads, Route, Cars, Stops, Bus };

// Drops the height of `position` and uses the sheet's own: Ground lies at -20, Blocks at -18, and
// so on up to Bus at -8. The gap of 2 leaves room for a second shape 1 higher within one sheet, as
// the stops and the arrowhead have.
Vec3 On(Sheet sheet, Vec3 position = Vec3(0)) {
    constexpr float lowest = -20, gap = 2;
    return {position.x, lowest + gap * static_cast<int>(sheet), position.z};
}

void Show(Object& object, MeshPtr mesh) {
    object.layer = layers::miniMap;
    object.Add<MeshRenderer>(std::move(mesh), materials::Unlit(), false);
}

void DrawLine(MeshBuilder& mesh, Sheet sheet, const std::vector<Vec3>& points, float width, Color color) {
    // Each piece overlaps the next, which closes the gaps in a bend.
    constexpr float overlap = 2;
    // Starts at the second point, so a list with one point or none draws nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = On(sheet, points[i - 1]), to = On(sheet, points[i]);
        // Both ends are at the sheet's height, so the panel lies level. Neighbouring points must
        // differ, because their difference gives the direction.
        mesh.At({(from + to) / 2.0f, LookRotation(to - from)}, [&] {
            mesh.Panel(Vec3(0), {width, glm::distance(from, to) + overlap}, axis::up, color);
        });
    }
}

void DrawGrid(MeshBuilder& mesh, const CityPlan& plan) {
    constexpr float seaSize = 2000;
    const Vec3 middle{grid::extent.x / 2, 0, grid::extent.y / 2};
    // The shoreline is a negative z. The sea's middle lies half its size beyond it, so its near
    // edge falls on the shoreline, and the beach fills the rest up to z = 0, where the blocks
    // begin.
    mesh.Panel(On(Sheet::Ground, {middle.x, 0, shoreline - seaSize / 2}), Vec2(seaSize), axis::up, seaColor);
    mesh.Panel(On(Sheet::Ground, {middle.x, 0, shoreline / 2}), {seaSize, -shoreline}, axis::up, beachColor);
    mesh.Panel(On(Sheet::Ground, middle), grid::extent, axis::up, blockColor);
    mesh.Panel(On(Sheet::Blocks, grid::BlockAt(plan.park).position), Vec2(grid::spacing), axis::up, parkColor);
    for (int column = 0; column < grid::columns; ++column) {
        const Vec3 street{column * grid::spacing, 0, middle.z};
        // Half a road width longer at each end, which fills the outer corners of the grid. The
        // rows below can therefore stop at the extent.
        mesh.Panel(On(Sheet::Roads, street), {roadWidth, grid::extent.y + roadWidth}, axis::up, roadColor);
    }
    for (int row = 0; row < grid::rows; ++row) {
        const Vec3 street{middle.x, 0, row * grid::spacing};
        mesh.Panel(On(Sheet::Roads, street), {grid::extent.x, roadWidth}, axis::up, roadColor);
    }
}

/// Every few of its points.
std::vector<Vec3> Outline(const Route::Leg& leg) {
    constexpr std::size_t step = 6;
    std::vector<Vec3> points;
    // A leg of 14 points keeps 0, 6 and 12, so the line may end up to five points before the leg
    // does.
    for (std::size_t i = 0; i < leg.points.size(); i += step) points.push_back(leg.points[i].position);
    return points;
}

void BusIcon(Object& icon) {
    MeshBuilder mesh;
    // Draws half an arrow and mirrors it. The larger dark one below shows round the smaller white
    // one as an outline.
    const auto arrowhead = [&](float size, float lift, Color color) {
        mesh.At({On(Sheet::Bus) + axis::up * lift}, Vec3(size), [&] {
            mesh.Mirrored([&] { mesh.Triangle({0, 0, 1.2f}, {0.85f, 0, -0.9f}, {0, 0, -0.45f}, color); });
        });
    };
    arrowhead(14, 0, theme::night);
    arrowhead(10, 1, theme::white);
    icon.name = "Map Icon";
    Show(icon, mesh.Build());
}

}  // namespace

void AddDisplay(Object& parent, Object& slot) {
    Object& eye = parent.AddChild("MiniMap Camera");
    eye.Add<MiniMapCameraFollow>().offset = axis::up * 20.0f;
    auto& camera = eye.Add<Camera>();
    camera.orthographicSize = reach;
    camera.cullingMask = MaskOf(layers::miniMap);
    camera.background = landColor;
    camera.target = Texture::Target(pixels, pixels);

    ui::AddBox(slot, "Frame", Place::Fill(), theme::night,
               {.radius = 22, .border = 3, .borderColor = theme::mist, .shadow = 8});
    Image& map = ui::AddImage(slot, "Map", Place::Fill(6), camera.target);
    map.box.radius = 16;

    const BoxStyle badge{.radius = BoxStyle::round, .border = 2, .borderColor = theme::white};
    Object& pointer = ui::AddBox(map.Owner(), "Pointer", Place::Center({30, 30}), theme::green, badge).Owner();
    ui::AddIcon(pointer, "Flag", Place::Fill(7), Icon::FinishFlag);
    // Handed over, not called: no bus is known here to hang the icon on.
    pointer.Add<Pointer>().playerIcon = BusIcon;
}

void DrawCity(Object& level, const CityPlan& plan, const CityLevelRecord& record) {
    constexpr float beyondEnds = 36, step = 8;
    MeshBuilder mesh;
    DrawGrid(mesh, plan);
    const Path& course = record.course.path;
    const Path road = course.Slice(-beyondEnds, course.Length() + beyondEnds);
    // Has the sheet, width and colour of the streets, so the two blend where they overlap.
    DrawLine(mesh, Sheet::Roads, road.Points(0, step), roadWidth, roadColor);
    for (const Route::Leg& leg : level.Get<Route>()->legs) DrawLine(mesh, Sheet::Route, Outline(leg), 6, theme::gold);
    // `Build` has to leave the builder empty, since the same one goes on to make each stop's icon.
    Show(level.AddChild("Map"), mesh.Build());

    // On the stop's marker, so that it goes when the passengers have been picked up.
    for (const Ref<PassengerSit>& stop : level.GetAllInChildren<PassengerSit>()) {
        mesh.Disc(On(Sheet::Stops), 10, axis::up, theme::white);
        mesh.Disc(On(Sheet::Stops) + axis::up, 7.5f, axis::up, theme::orange);
        Show(stop->parkArea->AddChild("Map Icon"), mesh.Build());
    }
}

void MarkCar(Object& car) {
    // Built at the first call and then shared by all cars.
    static const MeshPtr mark = MeshBuilder().Panel(On(Sheet::Cars), {4.5f, 7}, axis::up, theme::red).Build();
    Show(car.AddChild("Map Icon"), mark);
}

}  // namespace kerbside::miniMap
