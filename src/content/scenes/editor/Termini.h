#pragma once

#include "content/kit/street/Scenery.h"

/// The places between which a built road runs: the same landmark and gateway stand at its start and at its end.
namespace kerbside::termini {

inline constexpr int count = 10;
/// The plot that every landmark fills.
inline const Vec2 landmarkSize{26, 22};
/// A gateway spans the road, its pavements and a little more.
inline const Vec2 gatewaySize{18.6f, 1.6f};

/// By index, in the order of the editor's shop.
void Landmark(Sketch& sketch, int index);
/// The one at the finish has a chequered banner.
void Gateway(Sketch& sketch, int index, bool isFinish);

}  // namespace kerbside::termini
