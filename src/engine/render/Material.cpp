/*
 * Stores and returns a material's three colours by name, turning the name into an index of the
 * array that `Colors` hands out, so the list of names must keep the order of `Tint`.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

std::size_t SlotOf(std::string_view name) {
    static constexpr std::array<std::string_view, 3> names{"_Color", "_ColOut", "_ColIn"};
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Fail("a material has no colour \"{}\"", name);
    return found - names.begin();
}

}  // namespace

void Material::SetColor(std::string_view name, Color color) {
    colors[SlotOf(name)] = color;
}

Color Material::GetColor(std::string_view name) const {
    return colors[SlotOf(name)];
}

}  // namespace kerbside
