#pragma once

#include "game/menu/Modes.h"
#include "playtest/Player.h"

namespace kerbside {

struct BenchedLevel {
    Modes mode;
    /// In the editor, which of the shop's props line the road.
    int number;
};

struct DrawnFigures {
    /// Of whole frames: simulating, drawing, showing, and waiting for the last pixel.
    double medianMs;
    double percentile99Ms;
    /// The frame that builds the scene plus the slowest that follows up to its first showing.
    double loadMs;
    double peakMb;
};

// Each of these plays in a process of its own, so that nothing is cached and the memory figure is its own.

/// The autopilot drives the level while every frame is drawn into a window.
DrawnFigures MeasureDrawn(BenchedLevel level, PlayerOptions::Tier tier);
/// How many times faster than real time the level is driven when nothing is drawn.
double MeasureUndrawnSpeed(BenchedLevel level);
/// From starting `playtest --window`, libraries and all, to its first frame.
double MeasureFirstFrameMs();

}  // namespace kerbside
