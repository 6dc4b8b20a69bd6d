/*
 * Clamps a value to the range from 0 to 1 and shows it on the image, if there is one.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace kerbside {

void Slider::SetValue(float newValue) {
    value = std::clamp(newValue, 0.0f, 1.0f);
    if (fill) fill->fillAmount = value;
}

}  // namespace kerbside
