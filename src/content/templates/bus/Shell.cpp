/*
 * Models the fixed bodywork of the bus, with its glass, curtains, door leaves and wheel arches.
 * Openings are rectangles of girth (the distance round the hull) and height, gathered in one list.
 * That list first says where curtains and glass go, and then where the outer panels and the lining
 * must leave holes. The list grows between the stages, so the order of the steps decides which
 * openings each stage sees.
 */
#include <algorithm>
#include <cmath>

#include "content/templates/bus/Coachwork.h"

namespace kerbside {
namespace {

using Area = Hull::Area;
constexpr float layer = Coachwork::layer;

/// The panes of one side. A pane that a door cuts into is shortened, or left out if too little remains.
std::vector<Area> SidePanes(const BusDesign& design, const std::vector<Span>& doors) {
    constexpr float narrowest = 0.35f;
    std::vector<Area> panes;
    for (const BusDesign::WindowRow& row : design.windows) {
        const float pitch = row.length.Length() / row.panes;
        for (int index = 0; index < row.panes; ++index) {
            // Panes are centred in equal shares of the row. A row of length 6 with 4 panes has a
            // pitch of 1.5, so with pillars of 0.1 the first pane runs from 0.05 to 1.45.
            Span pane = Span::Around(row.length.from + pitch * (index + 0.5f), pitch - design.pillarWidth);
            for (const Span door : doors) {
                const Span taken = door.Grown(design.pillarWidth);
                if (!pane.Overlaps(taken) || !row.height.Overlaps(design.DoorHeight())) continue;
                // The pane keeps the part on its own side of the door, less a pillar. With pillars
                // of 0.1, a pane from 2.0 to 3.4 beside a door from 3.0 to 4.2 is cut back to 2.0
                // to 2.9.
                pane = pane.Middle() < door.Middle() ? Span{pane.from, taken.from} : Span{taken.to, pane.to};
            }
            // A pane that a door swallows can end up with a negative length, and drops out here as
            // well.
            if (pane.Length() > narrowest) panes.push_back({pane, row.height});
        }
    }
    return panes;
}

/// Calls `cover` with rectangles that together make up `whole` without the openings.
void AroundOpenings(Area whole, std::vector<Area> openings, const std::function<void(Area)>& cover) {
    constexpr float sliver = 0.005f;
    std::erase_if(openings, [&](const Area& opening) { return !opening.height.Overlaps(whole.height.Grown(-sliver)); });
    // The columns below are filled from the bottom up, so the openings must come in that order.
    std::ranges::sort(openings, {}, [](const Area& opening) { return opening.height.from; });
    // Cuts the whole into columns at the sides of the openings. For a girth of 0 to 10 and an
    // opening from 2 to 4, the columns are 0 to 2, 2 to 4 and 4 to 10. The outer two are covered
    // at full height, the middle one below and above the opening.
    std::vector<float> edges{whole.girth.from, whole.girth.to};
    for (const Area& opening : openings) {
        for (const float edge : {opening.girth.from, opening.girth.to}) {
            if (whole.girth.Contains(edge)) edges.push_back(edge);
        }
    }
    std::ranges::sort(edges);

    for (std::size_t edge = 1; edge < edges.size(); ++edge) {
        const Span girth{edges[edge - 1], edges[edge]};
        // Openings that share an edge put it in the list twice, which makes an empty column.
        if (girth.Length() < sliver) continue;
        float from = whole.height.from;
        for (const Area& opening : openings) {
            // No opening starts or ends inside a column, so the middle speaks for its full width.
            if (!opening.girth.Contains(girth.Middle())) continue;
            if (opening.height.from > from + sliver) cover({girth, {from, opening.height.from}});
            // Relies on the openings of a column lying one above the other: one nested in another
            // would bring `from` back down.
            from = opening.height.to;
        }
        // An opening that runs on above this strip has left `from` past the top, and nothing is
        // added.
        if (whole.height.to > from + sliver) cover({girth, {from, whole.height.to}});
    }
}

void Panels(Coachwork& work, const std::vector<Area>& openings) {
    const Hull& hull = work.hull;
    const BusDesign& design = work.design;
    // The round starts at the edge of the rear window, so as not to cut that in two.
    const Span girth{hull.Rear(-design.rearWindowWidth / 2), hull.AllRound().to - design.rearWindowWidth / 2};
    // Each band starts where the last one ended, so the design must list them from the bottom up.
    // A window that crosses two bands is cut out of both.
    float from = design.shape.height.from;
    for (const BusDesign::Band& band : design.bands) {
        AroundOpenings({girth, {from, band.top}}, openings,
                       [&](Area area) { hull.Patch(work.body, area, band.surface); });
        from = band.top;
    }
    hull.Roof(work.body, design.bands.back().surface);

    // Uses the last window row and the last windscreen as the highest, and lines the inside to
    // just above the taller.
    const float ceiling = std::max(design.windows.back().height.to, design.windscreens.back().to) + 0.03f;
    AroundOpenings({girth, {design.floor, ceiling}}, openings,
                   [&](Area area) { hull.Lining(work.body, area, finish::lining); });
    hull.Deck(work.body, ceiling, -axis::up, finish::lining);
}

// `y` must lie below the top of the last band, since the band that is found is used without a
// check.
Surface FinishAt(const BusDesign& design, float y) {
    return std::ranges::find_if(design.bands, [&](const BusDesign::Band& band) { return band.top > y; })->surface;
}

void Glaze(Coachwork& work, Area pane) {
    const Hull& hull = work.hull;
    hull.Patch(work.glass, pane, finish::glass, -layer);

    // A gusset in each corner rounds it off.
    const float radius = work.design.windowCorner;
    for (const float across : {-1.0f, 1.0f}) {
        for (const float up : {-1.0f, 1.0f}) {
            // Starts from the corner of the pane, so that `across` and `up` point into it.
            const float girth = across > 0 ? pane.girth.from : pane.girth.to;
            const float y = up > 0 ? pane.height.from : pane.height.to;
            // Looked up half a radius inside the pane, so a corner right on the line between two
            // bands gets the finish of the band the gusset lies in.
            const Surface surface = FinishAt(work.design, y + up * radius / 2);
            const auto inset = [&](float a, float b) {
                const Vec3 point = hull.Point(girth + across * radius * a, y + up * radius * b);
                return MeshBuilder::MakeVertex(point, hull.Normal(girth, y), surface);
            };
            using Order = std::vector<std::uint32_t>;
            // The point at 0.3 follows the curve: a quarter circle of radius 1 passes 1 - 0.707 =
            // 0.293 from both sides. Mirroring one way reverses the triangles and mirroring both
            // ways restores them, hence the two orders.
            work.body.Add({inset(0, 0), inset(0, 1), inset(0.3f, 0.3f), inset(1, 0)},
                          across * up > 0 ? Order{0, 1, 2, 0, 2, 3} : Order{0, 2, 1, 0, 3, 2});
        }
    }
}

/// A pelmet along the top, and a drape tied back at each side.
void HangCurtains(Coachwork& work, Area pane) {
    constexpr float repeat = 0.55f;
    const auto corner = [&](float girth, float drop) {
        const float y = pane.height.to - pane.height.Length() * drop;
        // Texture coordinates come from the place on the hull and not from the pane, so the
        // pattern runs on from one window to the next.
        return MeshBuilder::MakeVertex(work.hull.Point(girth, y, -0.035f), work.hull.Normal(girth, y), Color::white,
                                       Vec2(girth, -y) / repeat);
    };
    const auto [left, right] = pane.girth;
    const float drape = pane.girth.Length() * 0.21f;
    constexpr float pelmet = 0.2f, tie = 0.62f;
    work.curtains.Add({corner(left, 0), corner(right, 0), corner(right, pelmet), corner(left, pelmet)},
                      {0, 1, 2, 0, 2, 3});
    // The drape is full width under the pelmet, 0.3 of that at the tie and 0.5 at the sill. For a
    // pane 1.4 wide that is about 0.29, 0.09 and 0.15.
    for (const auto& [edge, inwards] : {std::pair{left, drape}, {right, -drape}}) {
        work.curtains.Add({corner(edge, tie), corner(edge, pelmet), corner(edge + inwards, pelmet),
                           corner(edge + inwards * 0.3f, tie), corner(edge + inwards * 0.5f, 1), corner(edge, 1)},
                          {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5});
    }
}

// Each leaf goes into a mesh of its own, with its glass in another, so that the two leaves can be
// moved apart.
void Door(Coachwork& work, Area door) {
    const Hull& hull = work.hull;
    const std::array<Span, 2> leaves{{{door.girth.from, door.girth.Middle()}, {door.girth.Middle(), door.girth.to}}};
    for (std::size_t index = 0; index < leaves.size(); ++index) {
        const Area pane{leaves[index].Grown(-0.055f), {door.height.from + 0.38f, door.height.to - 0.07f}};
        MeshBuilder& leaf = work.doorLeaves[index];
        AroundOpenings({leaves[index], door.height}, {pane}, [&](Area area) { hull.Patch(leaf, area, finish::black); });
        // Raised by a layer, because it covers part of the black frame and would otherwise lie in
        // the same surface.
        hull.Patch(leaf, {pane.girth, {door.height.from + 0.05f, pane.height.from - 0.05f}}, finish::body, layer);
        hull.Patch(leaf, {pane.girth, Span::Around(door.height.Middle(), 0.05f)}, finish::Plain(palette::yellow));
        hull.Patch(work.doorGlass[index], pane, finish::glass, -layer);
    }
}

/// The lip of the right-hand arch and the well behind it.
void WheelArch(Coachwork& work, float axle) {
    constexpr int steps = 8;
    constexpr float wellBack = 0.55f;
    const float side = work.design.shape.halfWidth;
    const float bottom = work.design.shape.height.from;
    // The extra direction at either end is a foot, which `at` drops to the bottom of the body.
    // Between them nine points trace the half circle, so the arch stands on two straight legs.
    std::vector<Vec2> directions{{-1, 0}};
    for (int step = 0; step <= steps; ++step) {
        directions.emplace_back(-std::cos(pi * step / steps), std::sin(pi * step / steps));
    }
    directions.emplace_back(1, 0);
    const auto at = [&](std::size_t index, float x, float radius) {
        const bool isFoot = index == 0 || index + 1 == directions.size();
        return Vec3(x, isFoot ? bottom : Hull::wheelRadius + radius * directions[index].y,
                    axle + radius * directions[index].x);
    };

    const float inner = Hull::archRadius - 0.03f, outer = Hull::archRadius + 0.06f;
    const float lip = side + 0.035f;
    const Surface shade = finish::Plain(palette::charcoal.Shaded(0.5f));
    // Gathers the outline of the well's inner end, which the polygon after the loop closes.
    std::vector<Vec3> back{at(0, wellBack, inner)};
    for (std::size_t to = 1; to < directions.size(); ++to) {
        const std::size_t from = to - 1;
        work.body.Quad(at(from, side, outer), at(to, side, outer), at(to, lip, inner), at(from, lip, inner),
                       finish::rubber);
        work.body.Quad(at(from, lip, inner), at(to, lip, inner), at(to, wellBack, inner), at(from, wellBack, inner),
                       shade);
        back.push_back(at(to, wellBack, inner));
    }
    work.body.Polygon(back, shade);
}

}  // namespace

void ModelShell(Coachwork& work) {
    const BusDesign& design = work.design;
    const Hull& hull = work.hull;

    std::vector<Area> openings = SidePanes(design, design.doors);
    // The doors are on one side. The other is laid out as if it had none and then carried across
    // the hull.
    for (const Area& pane : SidePanes(design, {})) openings.push_back({hull.Opposite(pane.girth), pane.height});
    for (const Span height : design.rearWindows) openings.push_back({hull.AcrossRear(design.rearWindowWidth), height});
    for (const Area& pane : openings) {
        // Only panes more than 0.5 behind the driver's eyes get curtains. The windscreens join the
        // list after this loop and so get none.
        const float ahead = hull.Point(pane.girth.Middle(), design.floor).z - design.DriverEyes().z;
        if (ahead < -0.5f) HangCurtains(work, pane);
    }
    for (const Span height : design.windscreens) openings.push_back({hull.AcrossFront(design.windscreenWidth), height});
    // Done before the doorways join the list, because the door leaves bring their own glass.
    for (const Area& pane : openings) Glaze(work, pane);

    for (const Span door : design.doors) {
        openings.push_back({door, design.DoorHeight()});
        Door(work, openings.back());
    }
    // Needs the finished list, doorways included, or the panels would close over an opening.
    Panels(work, openings);
    for (const float axle : design.shape.arches) work.body.Mirrored([&] { WheelArch(work, axle); });
}

}  // namespace kerbside
