/*
 * Builds the places where a trail starts, pauses and ends: trailhead, terminus, checkpoint, coins
 * and a pick-up stop. Each builder takes poses from the trail's path, hangs live objects under the
 * level and leaves fixed scenery to the site. Stops need LayPlatform first, because the layout it
 * returns tells the stop where the boardwalk lies. BuildTerminus also lengthens the bus's route,
 * so the route must already have a leg when it is called.
 */
#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/Theme.h"
#include "content/kit/street/Markers.h"
#include "content/kit/street/Route.h"
#include "content/offroad/TrailSite.h"
#include "content/templates/people/Stops.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Painter.h"
#include "game/level/PlayerBus.h"
#include "game/offroad/OffRoadClassicManager.h"
#include "game/scenery/DestroyOnDisable.h"
#include "game/scenery/RotateSelf.h"

namespace kerbside::trail {
namespace {

constexpr float stopSpeed = 6;
constexpr int waitingPeople = 5;

/// Lettering that hangs across the track, facing the bus.
Object& AddBanner(Object& parent, const Pose& pose, Vec2 size, TexturePtr picture) {
    // The panel faces backwards along its pose, so a pose taken straight from the path shows the
    // picture to a bus coming up the track.
    Object& banner = parent.AddChild("Banner", pose.position, pose.rotation);
    banner.Add<MeshRenderer>(MeshBuilder().Panel(Vec3(0), size, -axis::forward, Color::white).Build(),
                             materials::Copy(materials::Ghost(), std::move(picture)), false);
    return banner;
}

/// It is gone by the time that the bus is under it, so that the camera never flies through the letters.
void ShrinkBeforeBus(Object& banner) {
    constexpr float wholeBeyond = 16, goneWithin = 6;
    // The bus is looked up once, when the banner is built, and the banner stays as it is if that
    // bus is gone. At a distance of 11 the scale is 0.5; at 6 the banner is switched off, and
    // nothing here switches it on again.
    banner.Add<Animator>().AddLoop("giveWay", 1s).Drive([&banner, bus = Ref<Object>(playerBus::Get())](float) {
        if (!bus) return;
        const float size = InverseLerp(goneWithin, wholeBeyond, FlatDistance(bus->Position(), banner.Position()));
        size > 0 ? banner.SetLocalScale(Vec3(size)) : banner.SetActive(false);
    });
}

void Flagpole(Sketch& sketch) {
    sketch.mesh.Cylinder({0, -0.5f, 0}, {0, 5.5f, 0}, 0.14f, palette::white, 5);
    sketch.mesh.Prism({{0, 5.4f}, {0, 3.9f}, {2.2f, 4.65f}}, -0.03f, 0.03f, Surface(palette::orange).Glowing(0.4f));
    sketch.mesh.Cone(Vec3(0), {0, 0.7f, 0}, 0.6f, 0.35f, palette::rock, 6);
    sketch.Solid(Vec3(0), {0.5f, 5, 0.5f});
}

/// Lays a boardwalk beside the bay, and says how a stop fits onto it.
StopLayout LayPlatform(TrailSite& site, const Pose& bay) {
    constexpr int planks = 14;
    // Seeded with the trail's number, so that a trail gets the same seed each time.
    const StopLayout layout{.seed = static_cast<std::uint64_t>(site.record.number)};
    site.scenery.Place(Moved(bay, {layout.kerbDistance + StopLayout::pavementDepth / 2, -0.1f, 0}),
                       [&](Sketch& sketch) {
                           for (int plank = 0; plank < planks; ++plank) {
                               // The boardwalk is sunk by 0.1 and made thicker by as much, so its
                               // top still lies at the pavement height that the stop expects.
                               // Centres run from -6.5 to 6.5 along the bay.
                               sketch.mesh.Block({0, 0, plank + 0.5f - planks / 2.0f},
                                                 {StopLayout::pavementDepth, layout.pavementHeight + 0.1f, 0.96f},
                                                 palette::wood.Shaded(sketch.random.Float(0.9f, 1.05f)));
                           }
                       });
    site.bare.push_back(Landform{{3, 0, -7}, {3, 0, 7}, 3}.PlacedAt(bay));
    site.scenery.AddLightPool(bay.position, 12);
    return layout;
}

/// Boulders across the end of the track; `end` looks out of it.
void CloseTrack(TrailSite& site, const Pose& end) {
    // Boulders stand 4.5 apart and are at least 4.8 wide, so neighbours close the gap between
    // them.
    for (const float x : {-7.0f, -2.5f, 2.0f, 6.5f}) {
        site.PutCrag(Moved(end, {x, 0, 1}), Vec3(site.scenery.random.Float(2.4f, 3.2f)));
    }
}

}  // namespace

void BuildTrailhead(TrailSite& site) {
    const Path& path = site.record.path;
    markers::AddStartingPoint(site.level, path.At(0));
    // Distances below zero lie behind the start. The half turn makes the pose look out of the
    // track, as CloseTrack expects.
    CloseTrack(site, Turned(path.At(-TrailRecord::leadIn), 180));
    site.Put(Turned(path.At(6, -14), 110), site.biome.lodge);
    site.Put(path.At(10, 11.5f), site.biome.tower);
    for (const float side : {-1.0f, 1.0f}) FenceAlong(site, path.Slice(-26, 14), side * 6.8f);
    // What follows belongs to the title alone; anything that each trailhead needs must go above
    // this line.
    if (!site.record.showsTitle) return;

    const TexturePtr title = Painter::Paint(1024, 160, [text = site.biome.title](Painter& painter) {
        TextStyle style = theme::overlay.Sized(124).OnOneLine();
        style.outline = 9;
        painter.Write(text, {{0, 0}, painter.Size()}, style);
    });
    Object& banner = AddBanner(site.level, Moved(path.At(30), {0, 8.5f, 0}), {26, 4}, title);
    ShrinkBeforeBus(banner);
    site.manager.currentWorldTxt = banner;
}

void BuildTerminus(TrailSite& site, Route& route) {
    using enum TrailRecord::Ending;
    constexpr float bayDistance = 34;
    const TrailRecord::Ending finish = site.record.finish;
    const Pose end = site.record.path.End();
    // The 34 of the straight way is repeated in bayDistance, on which the slices below rely, so
    // the two have to change together.
    const Path way = Path::Parse(finish == bay ? "S34" : "R10.5/72 L10.5/72 S7.8", end);
    // The route runs one bay length past the stopping place, whereas the guiding marks begin 10
    // before the track's end and stop half a bay short.
    route.legs.back().Add(way.Slice(0, bayDistance + markers::bayLength).Points(), stopSpeed);
    const std::vector<Vec3> approach = way.Slice(-10, bayDistance - markers::bayLength / 2).Points();
    if (finish == bay) {
        markers::AddParkingBay(site.level, way.End(), 5, approach);
        site.scenery.AddLightPool(way.End().position, 14);
    } else {
        markers::AddArrows(site.level, approach);
        const StopLayout layout = LayPlatform(site, way.End());
        // An ending that is neither a bay nor a drop-off becomes a pick-up.
        finish == dropOff ? AddDropOffStop(site.level, way.End(), layout)
                          : AddPickUpStop(site.level, way.End(), waitingPeople, layout);
    }

    CloseTrack(site, Moved(end, {0, 0, TrailRecord::runOut}));
    site.Put(Turned(Moved(end, {-16, 0, 54}), 130), site.biome.lodge);
    site.Put(Moved(end, {12, 0, 60}), site.biome.tower);
    site.Put(Turned(Moved(end, {-19, 0, 26}), 80), site.biome.lodge);
    PitchCamp(site, Moved(end, {14.5f, 0, 24}));
}

void BuildCheckpoint(TrailSite& site, const Path& road) {
    site.AddGate("Checkpoint", Middle(road), "checkpoint");
    // The flag flies towards the pole's own X, so the left pole is turned round and both flags
    // point away from the track.
    for (const float side : {-1.0f, 1.0f})
        site.scenery.Place(Turned(Middle(road, {side * 6, 0, 0}), side > 0 ? 0 : 180), Flagpole);
    static const TexturePtr marking = Painter::Paint(512, 128, [](Painter& painter) {
        const Rect whole{{0, 0}, painter.Size()};
        painter.Box(whole, palette::orange.WithAlpha(0.8f), 20);
        painter.Write("CHECKPOINT", whole, theme::title.Sized(72).OnOneLine());
    });
    // Lifted by 0.09 so that the marking does not flicker against the ground. The quarter turn
    // then lays the panel down with its picture upwards.
    const Pose flat = Middle(road, {0, 0.09f, 0});
    AddBanner(site.level, {flat.position, flat.rotation * Euler(90, 0, 0)}, {8.6f, 3.4f}, marking);
}

void BuildCoins(TrailSite& site, const Path& road) {
    static const MeshPtr mesh = MeshBuilder()
                                    .Cylinder({0, 0, -0.09f}, {0, 0, 0.09f}, 0.8f, palette::orange, 10)
                                    .Cylinder({0, 0, -0.12f}, {0, 0, 0.12f}, 0.62f, palette::yellow, 10)
                                    .Build();
    constexpr float spacing = 6;
    // Starting half a step in leaves equal margins when the length is a multiple of 6: a road of
    // 30 gets coins at 3, 9, 15, 21 and 27. One of 3 or less gets none.
    for (float distance = spacing / 2; distance < road.Length(); distance += spacing) {
        Object& coin =
            site.level.AddChild("Coin", road.At(distance).position + axis::up * 1.4f, Euler(0, 5 * distance, 0));
        coin.tag = "coins";
        coin.Add<MeshRenderer>(mesh, materials::Unlit());
        coin.Add<SphereCollider>(0.9f).AsTrigger();
        coin.Add<RotateSelf>().offset = {0, 2.5f, 0};
        coin.Add<DestroyOnDisable>();
    }
}

void BuildPickUp(TrailSite& site, const Path& road) {
    const Pose bay = Middle(road, {passingLane, 0, 0});
    // The platform is an argument of the stop, so it is laid before the stop is built.
    AddPickUpStop(site.level, bay, waitingPeople, LayPlatform(site, bay));
    site.Put(Turned(Moved(bay, {12, 0, -7}), -70), site.biome.lodge);
}

}  // namespace kerbside::trail
