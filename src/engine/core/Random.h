#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Log.h"

namespace kerbside {

/// A seeded source of chance that gives the same numbers on every machine.
/// Game rules draw from `Random::Shared()`; content and effects keep their own, so that they never change a run.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    static Random& Shared();

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Int(int min, int max);
    float Float(float min, float max);
    bool Chance(float probability) { return Float(0, 1) < probability; }

    template <class List>
    auto& Pick(List& list) {
        if (std::empty(list)) Fail("cannot pick from an empty list");
        return std::data(list)[Int(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace kerbside
