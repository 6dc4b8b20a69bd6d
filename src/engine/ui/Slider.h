#pragma once

#include "engine/ui/Control.h"

namespace kerbside {

class Image;
class UiRect;

/// A value chosen by dragging along the object's width. Disable it to use it as a plain gauge.
class Slider : public Control {
public:
    Event<float> changed;
    float minValue = 0;
    float maxValue = 1;
    /// Filled, and moved along its parent, to show the value. Either may be empty.
    Ref<Image> fill;
    Ref<UiRect> handle;

    float Value() const { return value; }
    /// Limited to the range. Raises `changed` if it is a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    Look CurrentLook() const override { return IsPressed() ? Look() : Control::CurrentLook(); }

private:
    void OnPress(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool KeepsDrag() const override { return true; }

    float value = 0;
};

}  // namespace kerbside
