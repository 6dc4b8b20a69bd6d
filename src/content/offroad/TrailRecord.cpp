/*
 * Turns the designer's table into checked records, and answers questions about what lies where
 * along a route. Reading appends the route word by word, noting the stretch that each feature
 * takes up, and then tests the finished path as a whole. Faults found in the route are thrown as
 * plain errors and reported again against the field in the table. Later lookups depend on the
 * stretches staying in the order in which they were appended.
 */
#include "content/offroad/TrailRecord.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Table.h"

namespace kerbside {

namespace {

// A radius in metres: curvature times 24 exceeds 1 for anything tighter, so 24 itself still
// passes.
constexpr float tightestBend = 24;
/// The height that a piece may gain for each metre of its length. In its middle it is half as steep again.
constexpr float steepestRise = 0.115f;
/// Between two parts of the track, and from water to any part but its own.
constexpr float clearance = 44, waterClearance = 12;

// Feature names are tried first. Their roads come from the catalogue and skip the limits on bend
// and slope, which apply to the designer's own pieces.
void AppendWord(TrailRecord& record, const std::string& word) {
    const float from = record.path.Length();
    if (const TrailFeature* feature = TrailFeature::Find(word)) {
        record.path.Append(feature->road);
        return record.stretches.push_back({from, record.path.Length(), feature});
    }
    const Path piece = Path::Parse(word);
    if (std::abs(piece.CurvatureAt(0)) * tightestBend > 1) Fail("\"{}\" is too tight for a bus", word);
    // Compares the height gained over the whole piece, uphill or down: 40 metres of track may rise
    // or fall by 4.6.
    if (std::abs(piece.End().position.y) > steepestRise * piece.Length()) Fail("\"{}\" is too steep for a bus", word);
    record.path.Append(word);
}

// Tied to the name in the feature catalogue. Renaming that entry alone would make `PicksUp` and
// the check on the finish overlook such stops.
bool IsStop(const TrailRecord::Stretch& stretch) {
    return stretch.feature->name == "pickup";
}

// Needs the complete path, because a later part of the route may come back to the water. It
// samples every 5 metres from the start to the end of the run-out and leaves out the feature's own
// stretch, which is meant to meet the water.
void CheckWater(const TrailRecord& record, const TrailRecord::Stretch& stretch) {
    constexpr float step = 5;
    const Landform water = stretch.feature->landform->PlacedAt(record.path.At(stretch.Middle()));
    for (float distance = 0; distance < record.path.Length() + TrailRecord::runOut; distance += step) {
        const bool isOwnRoad = distance >= stretch.from && distance <= stretch.to;
        if (!isOwnRoad && water.Beyond(record.path.At(distance).position) < waterClearance) {
            Fail("the route runs into the water of its {}", stretch.feature->name);
        }
    }
}

void ReadRoute(TrailRecord& record, const std::string& words) {
    std::istringstream stream(words);
    for (std::string word; stream >> word;) AppendWord(record, word);
    // The lead-in and run-out are laid as track too, so they must keep clear of the rest.
    const Path whole = record.path.Slice(-TrailRecord::leadIn, record.path.Length() + TrailRecord::runOut);
    if (whole.FirstCrossing(clearance)) Fail("the route runs into itself");
    int cutScenes = 0;
    // A second pass, once all the words are in, as the water check looks at the track on both
    // sides of a feature.
    for (const TrailRecord::Stretch& stretch : record.stretches) {
        cutScenes += stretch.feature->isCutScene;
        if (stretch.feature->landform && stretch.feature->landform->isWater) CheckWater(record, stretch);
    }
    if (cutScenes > 1) Fail("a level has room for one cut-scene");
}

}  // namespace

const TrailRecord::Stretch* TrailRecord::StretchAt(float distance) const {
    // Finds the first stretch that ends beyond the distance, then makes sure it has begun. With
    // stretches 50 to 100 and 100 to 164, a distance of 100 gives the second, while 40 finds the
    // first but yields null because 40 is before its start.
    const auto found = std::ranges::upper_bound(stretches, distance, {}, &Stretch::to);
    return found != stretches.end() && found->from <= distance ? &*found : nullptr;
}

std::vector<Landform> TrailRecord::Landforms() const {
    // The trailhead is already in the level's space. The terminus is written relative to the end
    // of the path, and its line from 28 to 44 metres past it lies within the run-out of 64.
    const Landform trailhead{{0, 0, -18}, {0, 0, -2}, 21}, terminus{{0, 0, 28}, {0, 0, 44}, 25};
    std::vector<Landform> landforms{trailhead, terminus.PlacedAt(path.End())};
    for (const Stretch& stretch : stretches) {
        if (const auto& own = stretch.feature->landform) landforms.push_back(own->PlacedAt(path.At(stretch.Middle())));
    }
    return landforms;
}

bool TrailRecord::PicksUp() const {
    return finish == Ending::pickUp || std::ranges::any_of(stretches, IsStop);
}

bool TrailRecord::HasCutScene() const {
    return std::ranges::any_of(stretches, [](const Stretch& stretch) { return stretch.feature->isCutScene; });
}

TrailRecord TrailRecord::Read(const Table& table) {
    TrailRecord record;
    record.number = table["level"].Int();
    record.land = table["land"].Enum<Land>();
    record.finish = table["finish"].Enum<Ending>();
    record.showsTitle = table.BoolOr("title", false);
    record.night = table.BoolOr("night", false);
    record.sunset = table.BoolOr("sunset", false);
    // Fields that are absent keep the defaults given in the struct.
    if (table.Has("weather")) record.weather = table["weather"].Enum<LevelData::Weather>();
    if (table.Has("clears")) record.clears = table["clears"].Enum<LevelData::Clears>();
    if (table.Has("greeting")) record.greeting = table["greeting"].Enum<PlaySoundOnTrigger::Sounds>();
    if (table.Has("sight")) record.sight = table["sight"].Float(80, 240);
    if (table.Has("raisedCamera")) record.raisedCamera = table["raisedCamera"].Float(0, 2);
    const std::string words = table["route"].Text();
    try {
        ReadRoute(record, words);
    } catch (const std::runtime_error& error) {
        // Rejecting through the table ties the message to the `route` field, which the checks
        // below know nothing of.
        table["route"].Reject(error.what());
    }
    // Boarding wins such a level, so a stop on the way would end it there.
    if (record.finish == Ending::pickUp && std::ranges::any_of(record.stretches, IsStop)) {
        table["finish"].Reject("a level won by boarding at its finish has no other stop");
    }
    record.skipAnimation = table.BoolOr("skipAnimation", false);
    // Has to follow `ReadRoute`, which fills the stretches that `HasCutScene` searches.
    if (record.skipAnimation && !record.HasCutScene()) table["skipAnimation"].Reject("the level has no cut-scene");
    return record;
}

const std::vector<TrailRecord>& TrailRecord::All() {
    // Loaded on the first call and kept from then on.
    static const std::vector<TrailRecord> records = [] {
        std::vector<TrailRecord> read;
        for (const Table& table : Table::Load("levels/offroad.json")["levels"].Items()) {
            read.push_back(Read(table));
            // The record is already in the list, so the size is the number it should bear: the
            // third entry must be level 3. Gaps, repeats and a wrong order are all rejected.
            if (read.back().number != std::ssize(read)) table["level"].Reject(fmt::format("expected {}", read.size()));
        }
        return read;
    }();
    return records;
}

}  // namespace kerbside
