/*
 * Caches the renderer's material, which Strip then hands to MovingText to scroll.
 */
#include "game/garage/MainBusHeadline.h"

#include "engine/render/MeshRenderer.h"

namespace kerbside {

void MainBusHeadline::OnCreate() {
    material = Owner().Get<MeshRenderer>()->material;
}

}  // namespace kerbside
