#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace kerbside {

/// The base of the scripts that scroll the lettering of a sign sideways.
class MovingText : public Component {
protected:
    /// `speed` is in texture widths a second.
    explicit MovingText(float speed) : speed(speed) {}

private:
    /// The material to scroll, or null while there is nothing to scroll.
    virtual MaterialPtr Strip() const = 0;

    void OnStart() override;
    void OnUpdate() override;

    float speed;
};

}  // namespace kerbside
