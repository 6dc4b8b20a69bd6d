/*
 * Proves the road editor's rules by visiting the states its buttons can lead to, instead of trying
 * sample roads. RoadGrid holds the rules as plain numbers; EndOf turns a state into a place and a
 * heading in the scene, where it is compared with the real pieces and the walls. The start piece
 * is checked first and then each single step, so longer roads follow from the two. The last test
 * pins the exact offers at the edges.
 */
#include <set>

#include "content/scenes/editor/Arena.h"
#include "content/scenes/editor/RoadPieces.h"
#include "engine/render/MeshRenderer.h"
#include "game/editor/Road.h"
#include "play/BuiltLevelTest.h"

namespace kerbside {
namespace {

using RoadRules = BuiltLevelTest;
using testing::ElementsAreArray;

// Lists the offered buttons in rising order, which the comparison with the expected lists relies
// on.
std::vector<int> ListOf(RoadGrid::Buttons buttons) {
    std::vector<int> list;
    for (int button = 0; button < RoadGrid::buttonCount; ++button) {
        if (buttons[button]) list.push_back(button);
    }
    return list;
}

/// Every state that the buttons can lead to, however long the road.
std::set<RoadGrid> ReachableStates() {
    // Ends the search if a change to the rules lets the road wander without limit.
    constexpr std::size_t runaway = 100'000;
    std::set<RoadGrid> seen;
    // Each entry pairs a state with the buttons offered there. The start uses its own first offer
    // instead of what Offered would give.
    std::vector<std::pair<RoadGrid, RoadGrid::Buttons>> open{{RoadGrid(), RoadGrid::firstOffer}};
    while (!open.empty() && seen.size() < runaway) {
        const auto [from, offered] = open.back();
        open.pop_back();
        for (const int button : ListOf(offered)) {
            RoadGrid next = from;
            next.Lay(button);
            // A state is followed up only when it is new, so roads that meet in the same state are
            // not walked twice.
            if (seen.insert(next).second) open.emplace_back(next, next.Offered());
        }
    }
    return seen;
}

Pose EndOf(const RoadGrid& grid) {
    // Travel carries the sign, so a negative one turns the heading round.
    const Vec3 way = (grid.IsHorizontal() ? axis::forward : axis::right) * static_cast<float>(grid.Travel());
    return {roadPieces::GridPoint(grid.horizontalCounter, grid.verticalCounter), LookRotation(way)};
}

bool IsSamePose(const Pose& a, const Pose& b) {
    // Comparing where forward points avoids comparing quaternions, where two opposite values stand
    // for the same rotation.
    return glm::distance(a.position, b.position) < 0.01f && glm::distance(a * axis::forward, b * axis::forward) < 0.01f;
}

/// The corners of the box around all that a piece shows, in the piece's space.
std::vector<Vec3> OutlineOf(Object& piece) {
    Bounds all;
    for (const Ref<MeshRenderer>& part : piece.GetAllInChildren<MeshRenderer>()) {
        // Read from the right, the matrices take a mesh from its own space to the world and then
        // into the piece's space, so the result does not depend on where the piece stands.
        const Bounds box =
            Transformed(part->mesh->GetBounds(), glm::inverse(piece.WorldMatrix()) * part->Owner().WorldMatrix());
        all = {glm::min(all.min, box.min), glm::max(all.max, box.max)};
    }
    // Heights are mixed here, which does no harm because the wall check looks only at x and z.
    return {all.min, {all.min.x, 0, all.max.z}, all.max, {all.max.x, 0, all.min.z}};
}

bool IsOnFreeGrid(const RoadGrid& grid) {
    const bool isInColumns = grid.horizontalCounter >= 1 && grid.horizontalCounter <= RoadGrid::lastColumn;
    return isInColumns && grid.verticalCounter >= 1 && grid.verticalCounter <= RoadGrid::lastRow;
}

/// Off the free grid there is one way on, and it leads back without going round in circles.
testing::AssertionResult ComesBackToTheFreeGrid(RoadGrid grid) {
    // Meeting a state twice would mean an endless circle, so the loop ends either on the free grid
    // or with a failure.
    std::set<RoadGrid> passed;
    while (!IsOnFreeGrid(grid)) {
        const std::vector<int> offered = ListOf(grid.Offered());
        if (offered.size() != 1) return testing::AssertionFailure() << "offers " << testing::PrintToString(offered);
        if (!passed.insert(grid).second) return testing::AssertionFailure() << "circles outside the grid";
        grid.Lay(offered[0]);
    }
    return testing::AssertionSuccess();
}

bool IsInsideWalls(const Pose& pose, const std::vector<Vec3>& outline) {
    return std::ranges::all_of(outline, [&](Vec3 corner) {
        return arena::Inside().Contains({(pose * corner).x, (pose * corner).z});
    });
}

TEST_F(RoadRules, AlwaysOfferAPieceThatJoinsAndStaysInsideTheWalls) {
    Launch([](Player& player) {
        OpenEditor(player);
        Generator().GenerateStart(0);
        // The exit of the real start piece must lie where a fresh grid says the road ends; the
        // steps below build on this.
        EXPECT_TRUE(IsSamePose(Generator().currentObject->Child(Road::exitChild).WorldPose(), EndOf(RoadGrid())));

        std::vector<Ref<Object>> patches;
        std::vector<std::vector<Vec3>> outlines;
        // One instance of each patch is enough, since the places are computed and no road is
        // actually laid.
        for (const Template& pattern : Generator().RoadPatches) {
            patches.push_back(Instantiate(pattern));
            outlines.push_back(OutlineOf(*patches.back()));
        }
        // The corners of all the endings go into one list, so one check shows that whichever
        // ending is chosen fits.
        std::vector<Vec3> anyEnd;
        for (const Template& pattern : Generator().Endings) {
            std::ranges::copy(OutlineOf(Instantiate(pattern)), std::back_inserter(anyEnd));
        }

        const std::set<RoadGrid> states = ReachableStates();
        // Guards against a search that stops early and lets the loop pass with little to check.
        EXPECT_GT(states.size(), 4000);
        for (const RoadGrid& state : states) {
            SCOPED_TRACE(fmt::format("column {}, row {}, after button {}", state.horizontalCounter,
                                     state.verticalCounter, state.lastSelected));
            const Pose end = EndOf(state);
            ASSERT_TRUE(state.Offered().any());
            ASSERT_TRUE(IsInsideWalls(end, anyEnd));
            ASSERT_TRUE(ComesBackToTheFreeGrid(state));
            for (const int button : ListOf(state.Offered())) {
                // Patches for a road that is not horizontal sit four places further on: button 3
                // means patch 3 on a horizontal road and patch 7 otherwise. Button 0 uses the same
                // patch for both.
                const int type = button == 0 || state.IsHorizontal() ? button : button + 4;
                const Object& patch = *patches[type];
                // Patch 0 is turned to follow the road, while the others keep the rotation of
                // their template, which must then agree with the road's heading.
                const Pose placed{end.position, button == 0 ? end.rotation : patch.Rotation()};
                const Object& exit = patch.Child(Road::exitChild);
                RoadGrid next = state;
                next.Lay(button);
                ASSERT_TRUE(IsSamePose(placed, end)) << button;
                // Carries the patch's exit into the scene and expects it where the grid says the
                // road ends after this button.
                ASSERT_TRUE(IsSamePose(placed * Pose{exit.LocalPosition(), exit.LocalRotation()}, EndOf(next)))
                    << button;
                ASSERT_TRUE(IsInsideWalls(placed, outlines[type])) << button;
            }
        }
    });
}

TEST_F(RoadRules, LeadTheRoadBackFromTheEdges) {
    // Each case gives the buttons laid from the start, then the exact offer that follows. At the
    // top, bottom and right edges two cases follow each other: the single turn offered at the
    // edge, and the single piece offered after it. At the top, 0, 0, 3 leaves only 4, and laying
    // that leaves only 1.
    const std::pair<std::vector<int>, std::vector<int>> cases[]{
        {{0}, {0, 1}},        // beside the start
        {{0, 0}, {0, 1, 3}},  // in the open
        {{0, 0, 3}, {4}},     // the top row
        {{0, 0, 3, 4}, {1}},
        {{1, 0, 0, 0, 0, 0, 0, 0}, {3}},  // the bottom row
        {{1, 0, 0, 0, 0, 0, 0, 0, 3}, {0}},
        {{1, 0, 3, 0}, {4}},                             // the left column
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1}},  // the right column
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {3}},
        {{0, 0, 1, 3, 2, 1, 2, 0, 4, 1, 0}, {0}},  // above the grid, but already heading back
    };
    for (const auto& [laid, expected] : cases) {
        RoadGrid grid;
        for (const int button : laid) grid.Lay(button);
        EXPECT_THAT(ListOf(grid.Offered()), ElementsAreArray(expected)) << testing::PrintToString(laid);
    }
}

}  // namespace
}  // namespace kerbside
