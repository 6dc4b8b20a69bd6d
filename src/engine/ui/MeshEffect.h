#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace kerbside {

/// Changes the corners of its object's image or text each time that is drawn, while it is enabled.
class MeshEffect : public Component {
public:
    /// There is at least one corner. Positions are in canvas units from the pivot, Y up.
    virtual void ModifyMesh(std::span<DrawList::Corner> corners) = 0;
};

}  // namespace kerbside
