/*
 * Gives entities numbered slots and tells live handles from old ones by comparing generations. A
 * freed slot is reused under a higher generation: a handle to slot 5 at generation 3 stays empty
 * when a new entity takes it at 4.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

// Both lists are never freed, so that handles held in statics stay safe to look at while the process exits.
std::vector<std::uint32_t>& FreeSlots() {
    static auto* slots = new std::vector<std::uint32_t>;
    return *slots;
}

}  // namespace

std::vector<std::uint32_t>& Entity::Generations() {
    // Slot 0 holds generation 1, which never matches the 0 of an expired entity.
    static auto* generations = new std::vector<std::uint32_t>{1};
    return *generations;
}

Entity::Entity() {
    if (FreeSlots().empty()) {
        slot = static_cast<std::uint32_t>(Generations().size());
        Generations().push_back(1);
    } else {
        slot = FreeSlots().back();
        FreeSlots().pop_back();
    }
    generation = Generations()[slot];
}

Entity::~Entity() {
    Expire();
}

void Entity::Expire() {
    // An entity may expire before its destructor runs; this keeps the slot from being freed twice.
    if (slot == 0) return;
    ++Generations()[slot];
    FreeSlots().push_back(slot);
    slot = 0;
    generation = 0;
}

void Entity::ThrowEmpty(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free; it is null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    Fail("followed an empty reference to a {}", name ? name.get() : type.name());
}

}  // namespace kerbside
