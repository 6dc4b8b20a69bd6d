/*
 * Rotates pictures in an Image: OnLateUpdate counts real time down, and CalculateNextUTM takes the
 * next creative and sets the time until the following one. Icons keep a position of their own,
 * while other kinds share the one on their shelf.
 */
#include "services/cross_promotion/CrossPromitionAD.h"

#include "engine/ui/Image.h"
#include "services/cross_promotion/UTM_Handler.h"

namespace kerbside::UTM {

void CrossPromitionAD::OnEnable() {
    if (UTM_Handler::Instance() && type != UTM_Type::interstitial) Position() = 0;
    CalculateNextUTM();
}

void CrossPromitionAD::OnLateUpdate() {
    calculatingTime -= Seconds(Time::RealDelta());
    if (calculatingTime <= 0s) CalculateNextUTM();
}

void CrossPromitionAD::CalculateNextUTM() {
    // Set before the early returns, so that a missing handler or creative is looked for again
    // after the default time and not every frame.
    calculatingTime = defaultTime;
    if (!UTM_Handler::Instance()) return;
    const CreativeKind& kind = CreativeKind::Of(type);
    const CreativePtr creative =
        type == UTM_Type::icon ? TakeNextOfScreen(kind, Position(), iconIndex) : TakeNext(kind, Position());
    if (!creative) return;
    Owner().Get<Image>()->texture = creative->sprite;
    // One without a duration of its own would be switched every frame, and each switch is an event.
    if (creative->duration > 0) calculatingTime = Seconds(creative->duration);
}

std::size_t& CrossPromitionAD::Position() {
    if (type == UTM_Type::icon) return iconShowingIndex;
    return UTM_Handler::Instance()->ShelfOf(CreativeKind::Of(type)).sharedPosition;
}

}  // namespace kerbside::UTM
