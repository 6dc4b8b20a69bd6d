#pragma once

#include "engine/ui/UiMesh.h"
#include "engine/ui/UiStack.h"

namespace kerbside {

/// Turns what is on the canvases into triangles, reusing its memory from frame to frame. The interface owns it.
class DrawListBuilder {
public:
    const DrawList& Build(const UiStack& stack);

private:
    void Draw(const UiStack::Element& element);
    void AppendCorners(const UiStack::Element& element);
    void AppendRuns(const Rect& clip, std::uint32_t firstCorner);

    UiMesh mesh;
    DrawList list;
};

}  // namespace kerbside
