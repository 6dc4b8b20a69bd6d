#pragma once

#include "engine/ui/BoxStyle.h"

namespace kerbside {

class UiMesh;

/// Adds a box with all its trim and a smooth edge. The mesh's current texture is stretched over it.
void AddBoxMesh(UiMesh& mesh, const Rect& area, Color color, const BoxStyle& style);

}  // namespace kerbside
