#pragma once

#include "content/templates/play/PlayRig.h"

namespace kerbside {

class Tutorials;

// The builders of the tutorial scene. Each wires what it adds to the controller.

/// The street, with the three bays and the zones that call the steps.
void AddTutorialGround(Object& level, Tutorials& tutorial);
/// The hands, the hint panel, the instructor and the panel at the end. The repair panel has to be there already, since
/// the instructor takes the corner of its read-out.
void AddTutorialHints(const PlayRig& rig, Tutorials& tutorial);

}  // namespace kerbside
