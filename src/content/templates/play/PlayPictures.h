#pragma once

#include "engine/render/Texture.h"

/// The pictures of the in-play interface. Each is made once and shared.
namespace kerbside::playPictures {

TexturePtr GasPedal();
TexturePtr BrakePedal();
/// For a bus that no garage has fitted with one.
TexturePtr PlainWheel();
TexturePtr GearKnob();

// Symbols, in white
TexturePtr WheelSymbol();
TexturePtr SeatBeltSymbol();
TexturePtr HeadLightSymbol();
TexturePtr WiperSymbol();

TexturePtr Burst();
/// White at the edges and clear in the middle.
TexturePtr Vignette();
/// A white row of buildings, to tint.
TexturePtr Skyline();

}  // namespace kerbside::playPictures
