#pragma once

/// The order in which a play scene's controllers get each callback. Each relies on those before it, and all on the
/// performance tier.
namespace kerbside::playOrder {

inline constexpr int generator = -70;
inline constexpr int editor = -60;
inline constexpr int game = -50;
inline constexpr int ui = -40;
inline constexpr int orbit = -30;
inline constexpr int placer = -20;

}  // namespace kerbside::playOrder
