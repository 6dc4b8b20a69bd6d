#pragma once

#include "engine/ui/Control.h"

namespace kerbside {

/// A control that each click turns on or off.
class Toggle : public Control {
public:
    Event<bool> changed;
    /// Switched on exactly while the toggle is.
    Ref<Object> onLook;

    bool IsOn() const { return on; }
    /// Raises `changed` if it is a change.
    void SetOn(bool value);
    void SetOnSilently(bool value);

private:
    void OnClick() override { SetOn(!on); }

    bool on = false;
};

}  // namespace kerbside
