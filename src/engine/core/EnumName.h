#pragma once

// The names of enumeration values, read from the compiler. Works for an `enum class` whose values lie in 0..127.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace kerbside {
namespace detail {

template <auto value>
constexpr std::string_view NameOfValue() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    // A number that the enumeration does not name is printed as a cast.
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, int... values>
constexpr auto NamesOf(std::integer_sequence<int, values...>) {
    return std::array{NameOfValue<static_cast<Enum>(values)>()...};
}

template <class Enum>
inline constexpr auto enumNames = NamesOf<Enum>(std::make_integer_sequence<int, 128>());

}  // namespace detail

/// Empty for a number that has no name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::enumNames<Enum>.size() ? detail::enumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; index < detail::enumNames<Enum>.size(); ++index) {
        if (!name.empty() && detail::enumNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace kerbside
