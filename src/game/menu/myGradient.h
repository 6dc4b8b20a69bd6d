#pragma once

#include "engine/core/Color.h"
#include "engine/ui/MeshEffect.h"

namespace kerbside {

/// Replaces the colour of its object's text or image by a blend from bottom to top.
class myGradient : public MeshEffect {
public:
    Color32 topColor = Color::white;
    Color32 bottomColor = Color::black;

    void ModifyMesh(std::span<DrawList::Corner> corners) override;
};

}  // namespace kerbside
