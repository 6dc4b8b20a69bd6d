#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Keeps the custom banner over its object's rectangle while it is enabled.
class CustomBanner : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerbside
