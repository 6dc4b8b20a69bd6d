/*
 * Two ready-made arrangements of the driving controls, one with the steering at the left and one
 * at the right. Heights count from the bottom edge, as the gear button above the pedals shows.
 */
#pragma once

#include "engine/core/Math.h"

namespace kerbside {

/// Where the driving controls lie, in fractions of the screen.
struct ControlLayout {
    // The wheel and the arrows overlap, as they are alternatives for the same thumb.
    Rect gas, brake, wheel, leftArrow, rightArrow;
    /// Above the pedals, so that the same thumb works them.
    Rect gear, horn;
};

inline const ControlLayout leftSteeringLayout{
    .gas = {{0.910774f, 0.01070384f}, {0.9883578f, 0.316481f}},
    .brake = {{0.7598358f, 0.01412177f}, {0.8902578f, 0.1977549f}},
    .wheel = {{0.000001001355f, 0.000004010202f}, {0.2724519f, 0.4618097f}},
    .leftArrow = {{0.00610665f, 0.02508657f}, {0.1548225f, 0.3164816f}},
    .rightArrow = {{0.1876691f, 0.02508657f}, {0.336385f, 0.3164816f}},
    .gear = {{0.910774f, 0.335f}, {0.9883578f, 0.555f}},
    .horn = {{0.8f, 0.215f}, {0.8902578f, 0.34f}},
};

// Not a plain mirror image: the gas stays at the outer edge with its width unchanged, but the left
// arrow must remain left of the right one.
inline const ControlLayout rightSteeringLayout{
    .gas = {{0.02171149f, 0.01070384f}, {0.09929665f, 0.316481f}},
    .brake = {{0.1207733f, 0.01412177f}, {0.2511953f, 0.1977549f}},
    .wheel = {{0.7275479f, 0.000004010202f}, {0.9999987f, 0.4618097f}},
    .leftArrow = {{0.6670442f, 0.02508657f}, {0.8157601f, 0.3164816f}},
    .rightArrow = {{0.8486066f, 0.02508657f}, {0.9973225f, 0.3164816f}},
    .gear = {{0.02171149f, 0.335f}, {0.09929665f, 0.555f}},
    .horn = {{0.1207733f, 0.215f}, {0.211f, 0.34f}},
};

}  // namespace kerbside
