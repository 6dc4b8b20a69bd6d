/*
 * Averages the frame rate over short spans of real time and writes it into a text by template.
 */
#include "game/driving/FPSCounter3Finger.h"

#include "engine/ui/Text.h"

namespace kerbside {

void FPSCounter3Finger::OnUpdate() {
    ++frameCount;
    dt += Time::RealDelta();
    // At 4 readings a second the span is 0.25 s: 15 frames in 0.26 s read as 57.7, and 0.01 s
    // carries over.
    if (const float interval = 1 / updateRateSeconds; dt > interval) {
        fps = frameCount / dt;
        frameCount = 0;
        dt -= interval;
    }
    constexpr std::string_view placeholder = "{value}";
    const std::string value = fmt::format("{:.1f}", fps);
    std::string& text = txtFps->text = formatedString;
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace kerbside
