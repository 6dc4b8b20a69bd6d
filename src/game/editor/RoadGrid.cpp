#include "game/editor/RoadGrid.h"

#include <array>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

struct Step {
    int columns, rows;
};

/// How each curve, from button 1 on, moves the end of a road that runs along a row, and of one along a column.
constexpr std::array<Step, 4> curvesFromRow{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
constexpr std::array<Step, 4> curvesFromColumn{{{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};

}  // namespace

int RoadGrid::Travel() const {
    if (lastSelected == straight) return IsHorizontal() ? horizontalStraight : verticalStraight;
    return IsHorizontal() ? curvesFromColumn[lastSelected - 1].columns : curvesFromRow[lastSelected - 1].rows;
}

bool RoadGrid::Fits(int button) const {
    if (button == straight) return true;
    return Travel() == (IsHorizontal() ? curvesFromRow.at(button - 1).columns : curvesFromColumn.at(button - 1).rows);
}

void RoadGrid::Lay(int button) {
    if (!Fits(button)) Fail("road button {} does not join the end of the road", button);
    if (button == straight) {
        const int travel = Travel();
        (IsHorizontal() ? horizontalCounter : verticalCounter) += travel;
        (IsHorizontal() ? horizontalStraight : verticalStraight) = travel;
    } else {
        const Step step = (IsHorizontal() ? curvesFromRow : curvesFromColumn)[button - 1];
        horizontalCounter += step.columns;
        verticalCounter += step.rows;
        direction = IsHorizontal() ? RoadDirection::Vertical : RoadDirection::Horizontal;
    }
    lastSelected = button;
}

std::optional<int> RoadGrid::EdgeButton() const {
    const int last = lastSelected;
    if (horizontalCounter > lastColumn) return last == 1 ? 3 : last == 3 ? straight : 1;
    if (horizontalCounter < 1) return last == 4 ? 2 : last == 2 ? straight : 4;
    if (verticalCounter < 1) return last == 4 ? 1 : last == 1 ? straight : 4;
    if (verticalCounter <= lastRow) return std::nullopt;
    if (last == 3) return straight;
    return last == 2 || (last == straight && horizontalStraight > 0) ? 3 : 2;
}

RoadGrid::Buttons RoadGrid::Offered() const {
    Buttons offered;
    if (const std::optional<int> edge = EdgeButton()) {
        // An edge's curve fails to fit only a road that already heads back in.
        offered.set(Fits(*edge) ? *edge : straight);
    } else {
        offered.set();
    }
    if (horizontalCounter < 0 && verticalCounter > 6) offered.set(lastSelected == 4 ? 2 : 4);

    // Beside the start, these curves would lead onto it or straight out of the grid.
    if (horizontalCounter == 2 && verticalCounter == 1) offered.reset(3);
    if (horizontalCounter == 1 && verticalCounter == 2) offered.reset(1);

    for (int button = 0; button < buttonCount; ++button) {
        if (!Fits(button)) offered.reset(button);
    }
    return offered;
}

}  // namespace kerbside
