#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace kerbside {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) changed.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    value = std::max(minValue, std::min(newValue, maxValue));
    const float part = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = part;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = part;
}

void Slider::OnDrag(const PointerEvent& event) {
    const UiFrame frame = UiFrame::Of(Owner());
    SetValue(
        Lerp(minValue, maxValue, InverseLerp(frame.area.min.x, frame.area.max.x, frame.ToLocal(event.position).x)));
}

}  // namespace kerbside
