#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/gl/Gl.h"

namespace kerbside::gl {

/// The block of numbers that every shader shares while one view is drawn.
class ViewUniforms {
public:
    ViewUniforms();

    /// `sunView` is that of the shadow map, if there is one.
    void Fill(const View& view, const Lighting& lighting, const std::optional<View>& sunView);

private:
    Buffer buffer;
};

}  // namespace kerbside::gl
