/*
 * Holds the game's level and bus data to rules that span several tables, then feeds broken rows to
 * the record readers and checks what they say. The level lists are compared with the scene lists,
 * the mode totals and the JSON rows, so a level added in one place alone shows up as a difference.
 * Refusals go through one helper, which parses a row and hands the table to the reader under test.
 * The level tests run in the engine fixture, the bus tests without it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "content/Content.h"
#include "content/levels/LevelRecord.h"
#include "content/offroad/TrailRecord.h"
#include "content/templates/bus/Bus.h"
#include "content/templates/bus/BusDesign.h"
#include "engine/core/Catalog.h"
#include "engine/core/Table.h"
#include "game/garage/Garage.h"
#include "game/level/LevelData.h"
#include "game/menu/ModernLevels.h"
#include "game/menu/Modes.h"
#include "support/EngineTest.h"

// The tables are held to the rules that the game needs of them, so that a row added as docs/ARCHITECTURE.md says
// breaks nothing here unless it breaks a rule.

namespace kerbside {
namespace {

using namespace testing;
using Weather = LevelData::Weather;
using Clears = LevelData::Clears;

// Yields 1 to last, or nothing for 0 and below; without the clamp a negative count would turn into
// a huge unsigned size.
std::vector<int> OneTo(int last) {
    std::vector<int> numbers(static_cast<std::size_t>(std::max(last, 0)));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// The map hands out its keys in rising order, so the result compares with OneTo without sorting,
// and a gap such as 1, 2, 4 shows.
template <class Level>
std::vector<int> NumbersOf(const std::map<int, Level>& levels) {
    std::vector<int> numbers;
    for (const auto& [number, level] : levels) numbers.push_back(number);
    return numbers;
}

bool HasWord(const TrailRecord& record, std::string_view word) {
    return std::ranges::any_of(record.stretches, [&](const auto& stretch) { return stretch.feature->name == word; });
}

// Parsing happens outside the lambda, so malformed JSON ends the test with its own exception and
// cannot pass for a refusal by the reader.
void ExpectRefused(const std::string& json, const std::function<void(const Table&)>& read, const char* problem) {
    const Table table = Table::Parse(json, "test");
    EXPECT_THAT([&] { read(table); }, ThrowsMessage<std::runtime_error>(HasSubstr(problem))) << json;
}

using LevelTables = EngineTest;

// Each level is numbered by its place, is hosted by exactly one scene, and is counted in its mode's total.
TEST_F(LevelTables, NumberEveryLevelByItsPlaceGiveItOneSceneAndMakeTheModesTotals) {
    Catalog::Register<LevelData>(LevelData::path, MakeLevelData);
    const auto data = LevelData::Get();
    const std::pair<Modes, std::vector<const std::vector<int>*>> scenes[]{
        {Modes::easy, {&data->EasyDayLevels, &data->EasyNightLevels}},
        {Modes::hard, {&data->HardDayLevels, &data->HardNightLevels}},
        {Modes::traffic, {&data->trafficDayLevels, &data->trafficNightLevels}},
        {Modes::offroad, {&data->offroadForest, &data->offroadSnow, &data->offroadDesert}},
    };
    const std::map<Modes, const char*> files{{Modes::easy, "easy"},
                                             {Modes::hard, "hard"},
                                             {Modes::traffic, "city"},
                                             {Modes::offroad, "offroad"},
                                             {Modes::dailyChallenge, "daily"}};
    for (const auto& [mode, lists] : scenes) {
        SCOPED_TRACE(EnumName(mode));
        std::vector<int> hosted;
        for (const std::vector<int>* list : lists) hosted.insert(hosted.end(), list->begin(), list->end());
        std::ranges::sort(hosted);
        // Sorting keeps duplicates, so a level listed in two scenes gives 1, 2, 2, 3 against 1, 2,
        // 3 and fails, as does one that no scene lists.
        EXPECT_EQ(hosted, OneTo(data->CountOf(mode)));
        EXPECT_LE(data->CountOf(mode), ModernLevels::levelsPerPage * 3) << "the level grid has three pages";
    }
    // The daily challenge has a table and a total but no scene lists above, so this loop is its
    // only check here.
    for (const auto& [mode, file] : files) {
        const auto rows = std::ssize(Table::Load(fmt::format("levels/{}.json", file))["levels"].Items());
        EXPECT_EQ(InfoOf(mode).Levels(), rows) << file;
    }
    // Equal row counts do not prove the numbering: rows numbered 1, 2, 2 count as 3 but leave only
    // the keys 1 and 2.
    EXPECT_EQ(NumbersOf(data->easy), OneTo(InfoOf(Modes::easy).Levels()));
    EXPECT_EQ(NumbersOf(data->hard), OneTo(InfoOf(Modes::hard).Levels()));
    EXPECT_EQ(NumbersOf(data->offroad), OneTo(InfoOf(Modes::offroad).Levels()));
    EXPECT_EQ(InfoOf(Modes::userCreative).Levels(), 0);
}

TEST_F(LevelTables, BringOnOnlyWhatTheLevelCanShow) {
    const LevelData data = MakeLevelData();
    for (const auto* street : {&data.easy, &data.hard}) {
        for (const auto& [number, level] : *street) EXPECT_FALSE(level.snow && level.rain) << "level " << number;
    }
    // Numbers start at 1, so 0 has no row, and the lookup must answer with its three flags off.
    EXPECT_THAT(data.EasyLevel(0), FieldsAre(false, false, false)) << "a cursor that was never set";

    // What the parking clears, the level has brought on.
    const std::map<Clears, std::function<bool(const TrailRecord&)>> brought{
        {Clears::storm, [](const auto& level) { return level.weather == Weather::thunderStorm; }},
        {Clears::rain, [](const auto& level) { return level.weather == Weather::rain; }},
        {Clears::snow, [](const auto& level) { return level.weather == Weather::snow; }},
        {Clears::sandStorm, [](const auto& level) { return level.weather == Weather::sandStorm; }},
        {Clears::monkey, [](const auto& level) { return HasWord(level, "monkey"); }},
        {Clears::lightning, [](const auto& level) { return HasWord(level, "lightning"); }},
    };
    for (const TrailRecord& level : TrailRecord::All()) {
        SCOPED_TRACE(fmt::format("offroad level {}", level.number));
        EXPECT_TRUE(level.clears == Clears::nothing || brought.at(level.clears)(level)) << EnumName(level.clears);
        // Reads as an implication: a level may skip its animation only if it has a cut-scene to
        // skip.
        EXPECT_TRUE(!level.skipAnimation || level.HasCutScene());
        const LevelData::Trail& trail = data.offroad.at(level.number);
        EXPECT_EQ(trail.picksUp, level.PicksUp());
        if (trail.wonByBoarding) {
            EXPECT_EQ(level.finish, TrailRecord::Ending::pickUp);
            EXPECT_FALSE(HasWord(level, "pickup")) << "the first boarding wins the level";
        }
    }
}

TEST_F(LevelTables, RefuseWhatTheGameCannotBringOnByName) {
    const auto street = [](const Table& table) { LevelRecord::ReadAlong(table, "S60", {}); };
    const auto trail = [](const Table& table) { TrailRecord::Read(table); };
    // A bare field without braces, to be joined to the end of a row. Its view gives the level the
    // cut-scene that skipAnimation asks for.
    const std::string view = R"("route": "S60 view S60")";
    const std::tuple<std::string, std::function<void(const Table&)>, const char*> cases[]{
        {R"({"level": 1, "finish": "kerb", "snow": true, "rain": true, "route": "S60"})", street,
         "rain: snow and rain"},
        {R"({"level": 1, "land": "snow", "finish": "bay", "weather": "hail", "route": "S60"})", trail,
         R"(weather: unknown name "hail")"},
        {R"({"level": 1, "land": "snow", "finish": "bay", "clears": "fog", "route": "S60"})", trail,
         R"(clears: unknown name "fog")"},
        {R"({"level": 1, "land": "snow", "finish": "bay", "skipAnimation": true, "route": "S60"})", trail,
         "skipAnimation: the level has no cut-scene"},
        {R"({"level": 1, "land": "snow", "finish": "pickUp", "route": "S60 pickup S60"})", trail,
         "finish: a level won by boarding at its finish has no other stop"},
        {R"({"level": 1, "land": "snow", "finish": "bay", "raisedCamera": 3, )" + view + "}", trail, "raisedCamera"},
    };
    for (const auto& [json, read, problem] : cases) ExpectRefused(json, read, problem);

    // The counterpart of the refusals: skipAnimation passes once the route has a view, and a
    // raised camera of 0.7 passes where 3 did not.
    const TrailRecord fine = TrailRecord::Read(Table::Parse(
        R"({"level": 1, "land": "snow", "finish": "pickUp", "skipAnimation": true, "raisedCamera": 0.7, )" + view + "}",
        "test"));
    EXPECT_TRUE(fine.skipAnimation);
    EXPECT_FLOAT_EQ(fine.raisedCamera, 0.7f);
}

// The garage's counters and achievements count the first bus and the five after it.
TEST(BusTable, SellsTheBusesThatTheGarageCountsEachInADesignOfItsOwnShape) {
    EXPECT_GE(BusCount(), Garage::busesForSale + 1);
    std::set<ButtonName> buttons;
    for (int bus = 0; bus < BusCount(); ++bus) {
        for (int other = 0; other < BusCount(); ++other) {
            const bool sameShape = BusRecords()[bus].design == BusRecords()[other].design;
            // Compares addresses: two buses must share one design object exactly when their rows
            // name the same design. Each bus is also compared with itself.
            EXPECT_EQ(&DesignOf(bus) == &DesignOf(other), sameShape) << "buses " << bus << " and " << other;
        }
        if (const auto button = BusRecords()[bus].videoButton) {
            // The set takes no second copy, so insert reports false for the later of two buses
            // with the same button.
            EXPECT_TRUE(buttons.insert(*button).second) << "bus " << bus << " shares its video button";
        }
    }
}

TEST(BusTable, RefusesARowThatTheGarageCouldNotSellByName) {
    const auto read = [](const Table& table) { ReadBusRecords(table); };
    // Builds one complete row; whatever goes in more must begin with a comma, since it follows the
    // last field directly.
    const auto row = [](std::string_view design, std::string_view more = "") {
        return fmt::format(
            R"({{"name": "A", "design": "{}", "price": 10, "power": 1, "control": 1, "speed": 1, "paint": 0{}}})",
            design, more);
    };
    const std::string first = row("cityBus");
    // Where the fault concerns a bus that is bought, a valid first row comes before it, because
    // the first bus would be refused for having a paint or a video button at all.
    const std::pair<std::string, const char*> cases[]{
        {fmt::format("[{}]", row("tram")), R"([0].design: unknown name "tram")"},
        {fmt::format("[{}]", row("coach", R"(, "comesWithPaint": 2)")),
         "[0].comesWithPaint: the first bus is never bought"},
        {fmt::format("[{}]", row("coach", R"(, "videoButton": "UnlockVehicle_1")")),
         "[0].videoButton: the first bus is never bought"},
        {fmt::format("[{}, {}]", first, row("coach", R"(, "comesWithPaint": 8)")), "[1].comesWithPaint"},
        {fmt::format("[{}, {}]", first, row("coach", R"(, "specialLivery": true, "slowSign": true)")),
         "[1].slowSign: a special livery has a sign of its own"},
        {fmt::format("[{}, {}]", first, row("coach", R"(, "videoButton": "Unlock")")),
         R"([1].videoButton: unknown name "Unlock")"},
        {fmt::format("[{}, {}, {}]", first, row("coach", R"(, "videoButton": "UnlockVehicle_1")"),
                     row("schoolBus", R"(, "videoButton": "UnlockVehicle_1")")),
         "[2].videoButton: another bus counts its video under it"},
    };
    for (const auto& [json, problem] : cases) ExpectRefused(json, read, problem);
    // Paint 7 passes where 8 was refused above, so the limit lies between them, and a row without
    // the field reads as nullopt.
    EXPECT_THAT(
        ReadBusRecords(Table::Parse(fmt::format("[{}, {}]", first, row("coach", R"(, "comesWithPaint": 7)")), "test")),
        ElementsAre(Field(&BusRecord::comesWithPaint, std::nullopt), Field(&BusRecord::comesWithPaint, 7)));
}

}  // namespace
}  // namespace kerbside
