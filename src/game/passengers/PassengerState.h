#pragma once

/// The animator parameter that poses a person, and its values.
namespace kerbside::passengerState {

inline constexpr const char* parameter = "passengerState";
inline constexpr float standing = 0;
inline constexpr float walking = 0.5f;
inline constexpr float seated = 1;

}  // namespace kerbside::passengerState
