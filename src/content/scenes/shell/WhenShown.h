#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace kerbside {

/// Brings a screen's trimmings up to date each time that its object is switched on.
class WhenShown : public Component {
public:
    explicit WhenShown(std::function<void()> refresh) : refresh(std::move(refresh)) {}

private:
    void OnEnable() override { refresh(); }

    std::function<void()> refresh;
};

}  // namespace kerbside
