/*
 * Derives the offset from the clock instead of adding it up, so it does not depend on the frame
 * rate: a speed of 0.1 gives 0.5 after 5 s.
 */
#include "game/garage/MovingText.h"

namespace kerbside {

void MovingText::OnStart() {
    if (const MaterialPtr strip = Strip()) strip->textureOffset.x = 1;
}

void MovingText::OnUpdate() {
    if (const MaterialPtr strip = Strip()) strip->textureOffset.x = Time::Now() * speed;
}

}  // namespace kerbside
