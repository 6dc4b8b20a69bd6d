#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kerbside {

/// The kinds of item that can be fitted to a bus, in the order of the customisation tabs. `Personalize` is the decals.
enum class AccessoryType { Paint, Steering, Tyre, Flag, Personalize, Horn, Curtain };

/// What differs from one kind of item to the next, and how its items are stored.
struct AccessoryKind {
    AccessoryType type;
    int count;
    std::string_view ownedPrefix;
    std::string_view choicePrefix;
    std::string_view eventPrefix;
    /// Each bus has its own choice; otherwise all buses share one.
    bool isPerBus;

    /// The preference that is 1 once the item is owned.
    std::string OwnedKey(int index) const;
    /// The preference that holds the item chosen for a bus.
    std::string ChoiceKey(int bus) const;
    /// The analytics event of acquiring the item.
    std::string EventName(int index) const;

    bool IsOwned(int index) const;
    int OwnedCount() const;
    bool HasChoice(int bus) const;
    /// The first item when nothing is stored, or when what is stored is out of range.
    int Choice(int bus) const;
};

inline constexpr std::array<AccessoryKind, 7> accessoryKinds{{
    {AccessoryType::Paint, 8, "Paint", "BusPaint", "paint_", true},
    {AccessoryType::Steering, 8, "Steering", "Steering", "steering_", false},
    {AccessoryType::Tyre, 8, "Tyre", "BusTyre", "tyre_", true},
    {AccessoryType::Flag, 8, "Flag", "BusFlag", "flag_", true},
    {AccessoryType::Personalize, 12, "Personalize", "BusPersonalize", "personalize_", true},
    {AccessoryType::Horn, 8, "Horn", "Horn", "horn_", false},
    {AccessoryType::Curtain, 10, "Curtain", "BusCurtain", "curtain_", true},
}};

constexpr const AccessoryKind& KindOf(AccessoryType type) {
    return accessoryKinds.at(static_cast<std::size_t>(type));
}

}  // namespace kerbside
