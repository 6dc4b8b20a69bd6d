#pragma once

#include "engine/render/Texture.h"
#include "game/editor/UserCreativeCustomization.h"

/// The pictures on the editor's buttons.
namespace kerbside::editorPictures {

/// Goes behind an item, whose picture may have no background of its own.
inline constexpr Color backdrop = Color::Hex(0xa9d6fb);

TexturePtr Item(UserCreativeCustomization::AccessoryType type, int index);
/// The piece that a road button lays, from above. The straight lies along a row.
TexturePtr RoadButton(int button);

}  // namespace kerbside::editorPictures
