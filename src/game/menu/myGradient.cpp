/*
 * Measures height across all the corners it is given, so the blend spans the whole mesh.
 */
#include "game/menu/myGradient.h"

#include <algorithm>

namespace kerbside {

void myGradient::ModifyMesh(std::span<DrawList::Corner> corners) {
    const auto heightOf = [](const DrawList::Corner& corner) { return corner.position.y; };
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, heightOf);
    for (DrawList::Corner& corner : corners) {
        // With corners from 10 to 30, one at 20 gets 0.5, an even mix.
        const float height = InverseLerp(heightOf(lowest), heightOf(highest), heightOf(corner));
        corner.color = Lerp(bottomColor.ToColor(), topColor.ToColor(), height);
    }
}

}  // namespace kerbside
