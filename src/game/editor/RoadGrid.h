#pragma once

#include <bitset>
#include <optional>

namespace kerbside {

/// Where the end of a built road stands on the grid, and which of the five road buttons may go on from there.
/// Seen from the editor, columns count rightwards and rows downwards. Button 0 is a straight of one cell; 1 to 4 are
/// the top-right, bottom-left, bottom-right and top-left quarters of a circle with a radius of one cell.
struct RoadGrid {
    enum class RoadDirection { Horizontal, Vertical };

    static constexpr int buttonCount = 5;
    static constexpr int straight = 0;
    using Buttons = std::bitset<buttonCount>;

    /// The player has a choice in the columns and rows from 1 up to these. Outside them the road is led back.
    static constexpr int lastColumn = 13, lastRow = 8;

    RoadDirection direction = RoadDirection::Horizontal;
    /// The column and the row.
    int horizontalCounter = 1, verticalCounter = 1;
    /// The way, +1 or -1, of the latest straight along each axis.
    int horizontalStraight = 1, verticalStraight = 1;
    int lastSelected = straight;

    bool IsHorizontal() const { return direction == RoadDirection::Horizontal; }
    /// +1 when the road heads towards higher columns or rows, else -1.
    int Travel() const;
    /// Whether the button's piece can be entered on the present heading.
    bool Fits(int button) const;
    Buttons Offered() const;
    /// What is offered before the first piece: the buttons that lead into the grid.
    static constexpr Buttons firstOffer{0b00011};
    /// Moves the end over a piece, which must fit.
    void Lay(int button);

    auto operator<=>(const RoadGrid&) const = default;

private:
    /// The one way on from outside the free part of the grid.
    std::optional<int> EdgeButton() const;
};

}  // namespace kerbside
