#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Image;

/// A bar that shows a value from 0 to 1 by how far its image is filled.
class Slider : public Component {
public:
    /// May be empty.
    Ref<Image> fill;

    float Value() const { return value; }
    /// Limited to the range.
    void SetValue(float newValue);

private:
    float value = 0;
};

}  // namespace kerbside
