#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace kerbside {

class UiMesh;

/// Something that a canvas draws in its object's rectangle. Disabled, it is neither drawn nor touched.
class Graphic : public Component {
public:
    Color color;
    /// Keeps fingers from what lies beneath, and hands them to the nearest control at or above this object.
    /// A control takes touches in its own rectangle whatever this says.
    bool takesTouch = false;

    /// Adds the triangles that show this in `area`, in canvas units.
    virtual void Draw(UiMesh& mesh, const Rect& area) = 0;
    /// Nothing beneath its rectangle shows through.
    virtual bool IsOpaque() const { return false; }
};

}  // namespace kerbside
