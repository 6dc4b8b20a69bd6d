#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace kerbside {

/// How a surface is drawn. Renderers share it, so a change shows on all of them.
class Material {
public:
    enum class Blend { Opaque, Transparent, Additive };

    Blend blend = Blend::Opaque;
    /// When false the surface shows its own colour whatever the light: lamps, signs, markers.
    bool lit = true;
    bool doubleSided = false;
    /// Wins the depth test against a surface that it lies flat on: road markings, decals, pools of light.
    bool decal = false;
    TexturePtr texture;
    Vec2 textureOffset{0};

    /// The names are "_Color", "_ColOut" and "_ColIn" (see `Tint`); any other throws. All start white.
    void SetColor(std::string_view name, Color color);
    Color GetColor(std::string_view name) const;
    /// In the order of `Tint`.
    const std::array<Color, 3>& Colors() const { return colors; }

private:
    std::array<Color, 3> colors;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace kerbside
