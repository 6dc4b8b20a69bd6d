#pragma once

#include <vector>

#include "content/kit/street/District.h"
#include "content/levels/Course.h"

namespace kerbside {

class Table;

/// How a level ends: in a bay at the kerb, at a stop where the passengers leave, or in a bay of a bus station that lies
/// straight ahead, to one side, or has to be backed into.
enum class Finish { kerb, dropOff, ahead, left, right, reverse };

/// A street level as its designer writes it; `assets/levels/README.md` explains the fields.
struct LevelRecord {
    Course course;
    /// They share the route evenly, in this order.
    std::vector<District> districts;
    Finish finish = Finish::kerb;
    /// The bus begins nose first in a bay of a depot.
    bool startsInReverse = false;
    /// The clear width of narrow lanes and of the bay, in metres.
    float gap = 5;
    /// Cones keep the bus to its lane in bends.
    bool conedBends = false;
    Scenery::Conditions conditions;
    /// Rain falls. Snow, in `conditions`, lies on the ground and falls too.
    bool rain = false;
    bool sunset = false;
    std::uint64_t seed = 0;

    /// Throws an error that names the field when the record is faulty or its level could not be driven.
    static LevelRecord Read(const Table& table);
    /// The same without the districts, for a level whose course is spelled out by the caller.
    static LevelRecord ReadAlong(const Table& table, std::string_view words, const Pose& start);
    /// The "levels" of a table under `assets`, in order.
    static std::vector<LevelRecord> LoadAll(std::string_view assetName);
};

/// The "levels" of a table. Throws unless each has the number of its place in the list.
std::vector<Table> NumberedLevels(const Table& table);

}  // namespace kerbside
