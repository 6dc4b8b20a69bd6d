/*
 * Each frame covers the share Delta / AnimationTime of the distance to 1, capped at 0.89; a time
 * of zero makes the share 1, which avoids the division and jumps to the cap.
 */
#include "game/menu/LoadingScreenAnim.h"

#include <algorithm>

#include "engine/ui/Slider.h"

namespace kerbside {
namespace {

constexpr float fullest = 0.89f;

}  // namespace

void LoadingScreenAnim::AnimationTimeerSet(Seconds AnimTime) {
    AnimationTime = AnimTime;
    ImageFill->SetValue(0);
}

void LoadingScreenAnim::OnUpdate() {
    const float step = AnimationTime > 0s ? Time::Delta() / AnimationTime.count() : 1;
    ImageFill->SetValue(std::min(Lerp(ImageFill->Value(), 1.0f, step), fullest));
}

}  // namespace kerbside
