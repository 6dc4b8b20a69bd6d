#pragma once

#include <optional>

#include "content/city/CityGrid.h"
#include "content/levels/LevelRecord.h"

namespace kerbside {

struct CityPlan;

/// A traffic level as its designer writes it; `assets/levels/README.md` explains the fields. Its course comes into the
/// city along a road that no car uses, so the bus is always safe where it starts and respawns.
struct CityLevelRecord : LevelRecord {
    /// The course begins this far before the first junction.
    static constexpr float approach = 24;

    /// In driving order. The first leads in from outside, and the last may lead out again.
    std::vector<grid::Street> streets;
    /// Where the course leaves the last junction, if it goes on beyond the city.
    std::optional<float> leavesCityAt;

    /// Throws an error that names the field when the record is faulty or its level could not be driven.
    static CityLevelRecord Read(const Table& table, const CityPlan& plan);
};

}  // namespace kerbside
