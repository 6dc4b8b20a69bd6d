#pragma once

#include "game/menu/Modes.h"
#include "playtest/Player.h"

namespace kerbside {

struct BenchedLevel {
    Modes mode;
    int number;
};

struct DrawnFigures {
    /// Of whole frames: simulating, drawing, and reading the picture back in place of showing it.
    double medianMs;
    double percentile99Ms;
    /// The frame that builds the scene plus the first frame that shows it.
    double loadMs;
    double peakMb;
};

// Each of these plays in a process of its own, so that nothing is cached and the memory figure is its own.

/// The autopilot drives the level while every frame is drawn.
DrawnFigures MeasureDrawn(BenchedLevel level, PlayerOptions::Tier tier);
/// How many times faster than real time the level is driven when nothing is drawn.
double MeasureUndrawnSpeed(BenchedLevel level);
/// From making the application to having drawn its first frame.
double MeasureFirstFrameMs();

}  // namespace kerbside
