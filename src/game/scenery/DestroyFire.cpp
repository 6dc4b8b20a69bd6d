/*
 * Lowers the glow's alpha frame by frame and destroys the object once it reaches zero; the sound
 * is scheduled separately.
 */
#include "game/scenery/DestroyFire.h"

#include "engine/render/MeshRenderer.h"

namespace kerbside {

namespace {
// From an alpha of 1 the fire lasts 1 / 0.1 = 10 seconds.
constexpr float fadePerSecond = 0.1f;
}

void DestroyFire::OnStart() {
    spriteColor = sp->material->GetColor("_Color");
    Schedule(*this, &DestroyFire::StartSound, 0.5s);
    Run(Fade());
}

void DestroyFire::OnDisable() {
    StopRoutines();
    CancelScheduled();
}

Routine DestroyFire::Fade() {
    while (spriteColor.a > 0) {
        spriteColor.a -= fadePerSecond * Time::Delta();
        sp->material->SetColor("_Color", spriteColor);
        co_await NextFrame();
    }
    Owner().Destroy();
}

}  // namespace kerbside
