/*
 * Fills the level lists of five modes from one JSON document. A table pairs each mode with its
 * three field names, so a single loop does all the reading and a further mode needs only a new
 * row.
 */
#include "game/level/NativeFSLevels.h"

#include "platform/JsonReader.h"

namespace kerbside {
namespace {

struct FieldNames {
    Modes mode;
    std::string_view complete, paused, failed;
};

constexpr FieldNames fieldNames[] = {
    {Modes::easy, "Complete_EasyMode", "Paused_EasyMode", "Failed_EasyMode"},
    {Modes::hard, "Complete_HardMode", "Paused_HardMode", "Failed_HardMode"},
    {Modes::offroad, "Complete_OffroadMode", "Paused_OffroadMode", "Failed_OffroadMode"},
    {Modes::traffic, "Complete_TrafficMode", "Paused_TrafficMode", "Failed_TrafficMode"},
    {Modes::dailyChallenge, "Complete_dailyChallengeMode", "Paused_dailyChallengeMode", "Failed_dailyChallengeMode"},
};

}  // namespace

void NativeFSLevels::ReadFrom(const JsonReader& json) {
    for (const FieldNames& names : fieldNames) {
        // Indexing the map creates a missing entry, so each mode in the table has one after a
        // read.
        Screens& screens = byMode[names.mode];
        json.Read(names.complete, screens.complete);
        json.Read(names.paused, screens.paused);
        json.Read(names.failed, screens.failed);
    }
}

}  // namespace kerbside
