#pragma once

#include <string>

#include "engine/core/Component.h"

namespace kerbside {

class Text;

/// Shows the frame rate.
class FPSCounter3Finger : public Component {
public:
    /// "{value}" stands for the figure.
    std::string formatedString = "{value} FPS";
    Ref<Text> txtFps;
    /// Readings a second.
    float updateRateSeconds = 4;

private:
    void OnUpdate() override;

    int frameCount = 0;
    float dt = 0;
    float fps = 0;
};

}  // namespace kerbside
