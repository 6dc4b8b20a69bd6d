#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Portrait.h"

namespace kerbside {

struct Renderer::Passes {};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList&) {}

Picture Renderer::Capture(const DrawList&) {
    return Picture(Screen::Size().x, Screen::Size().y, Color::black);
}

Picture Renderer::DrawPortrait(const std::vector<PlacedMesh>&, const PortraitView& view) {
    return Picture(view.width, view.height);
}

Renderer::Statistics Renderer::LastFrame() const {
    return {};
}

}  // namespace kerbside
