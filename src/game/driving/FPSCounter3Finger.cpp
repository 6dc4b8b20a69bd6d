#include "game/driving/FPSCounter3Finger.h"

#include "engine/ui/Text.h"

namespace kerbside {

void FPSCounter3Finger::OnUpdate() {
    ++frameCount;
    dt += Time::RealDelta();
    if (const float interval = 1 / updateRateSeconds; dt > interval) {
        fps = frameCount / dt;
        frameCount = 0;
        dt -= interval;
    }
    constexpr std::string_view placeholder = "{value}";
    txtFps->text = formatedString;
    if (const auto at = formatedString.find(placeholder); at != std::string::npos) {
        txtFps->text.replace(at, placeholder.size(), fmt::format("{:.1f}", fps));
    }
}

}  // namespace kerbside
