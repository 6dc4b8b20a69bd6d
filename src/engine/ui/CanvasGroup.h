#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Fades its object and everything below it as one.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When off, fingers pass through the whole group.
    bool takesTouch = true;
};

}  // namespace kerbside
