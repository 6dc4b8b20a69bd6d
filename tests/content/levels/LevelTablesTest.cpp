#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/levels/LevelRecord.h"
#include "content/offroad/TrailRecord.h"
#include "content/templates/bus/Bus.h"
#include "engine/core/Table.h"
#include "game/garage/Garage.h"
#include "game/level/LevelData.h"
#include "game/menu/ModernLevels.h"
#include "game/menu/Modes.h"

namespace kerbside {
namespace {

using namespace testing;
using Weather = LevelData::Weather;
using Clears = LevelData::Clears;

template <class Level>
std::vector<int> NumbersWhere(const std::map<int, Level>& levels, auto isChosen) {
    std::vector<int> numbers;
    for (const auto& [number, level] : levels) {
        if (isChosen(level)) numbers.push_back(number);
    }
    return numbers;
}

template <class Level, class Value>
std::map<int, Value> ValuesOf(const std::map<int, Level>& levels, Value Level::*field, Value plain) {
    std::map<int, Value> values;
    for (const auto& [number, level] : levels) {
        if (level.*field != plain) values.emplace(number, level.*field);
    }
    return values;
}

// The rules set these levels apart; a table that loses one shows here. The level grid has three pages.
TEST(LevelTables, MarkTheLevelsThatThePlayTreatsApartAndFitTheLevelGrid) {
    const LevelData data = MakeLevelData();
    for (const Modes mode : numberedModes) {
        EXPECT_THAT(data.CountOf(mode), AllOf(Gt(0), Le(ModernLevels::levelsPerPage * 3))) << "the grid's three pages";
    }

    for (const auto* street : {&data.easy, &data.hard}) {
        EXPECT_THAT(NumbersWhere(*street, [](auto level) { return level.snow; }), ElementsAre(5, 6, 10, 13, 18));
        EXPECT_THAT(NumbersWhere(*street, [](auto level) { return level.rain; }), ElementsAre(7, 8, 12, 14, 17, 20));
    }
    EXPECT_THAT(NumbersWhere(data.easy, [](auto level) { return level.startsInReverse; }), ElementsAre(2));
    EXPECT_THAT(NumbersWhere(data.hard, [](auto level) { return level.startsInReverse; }), IsEmpty());

    EXPECT_THAT(NumbersWhere(data.offroad, [](auto level) { return level.picksUp; }), ElementsAre(1, 7, 14));
    EXPECT_THAT(NumbersWhere(data.offroad, [](auto level) { return level.night; }), ElementsAre(3, 8, 26));
    EXPECT_THAT(ValuesOf(data.offroad, &LevelData::Trail::weather, Weather::none),
                ElementsAre(Pair(3, Weather::thunderStorm), Pair(4, Weather::rain), Pair(8, Weather::snow),
                            Pair(14, Weather::sandStorm), Pair(24, Weather::rain), Pair(26, Weather::snowStorm),
                            Pair(28, Weather::sandStorm)));
    EXPECT_THAT(ValuesOf(data.offroad, &LevelData::Trail::clears, Clears::nothing),
                ElementsAre(Pair(3, Clears::storm), Pair(4, Clears::rain), Pair(8, Clears::snow),
                            Pair(14, Clears::sandStorm), Pair(21, Clears::monkey), Pair(24, Clears::lightning)));

    EXPECT_THAT(data.EasyLevel(0), FieldsAre(false, false, false)) << "a cursor that was never set";
}

TEST(LevelTables, WeatherThatTheGameCannotBringOnIsRefusedByName) {
    const std::pair<std::string, const char*> cases[]{
        {R"({"level": 1, "finish": "kerb", "snow": true, "rain": true, "route": "S60"})", "rain: snow and rain"},
        {R"({"level": 1, "land": "snow", "finish": "bay", "weather": "hail", "route": "S60"})",
         R"(weather: unknown name "hail")"},
        {R"({"level": 1, "land": "snow", "finish": "bay", "clears": "fog", "route": "S60"})",
         R"(clears: unknown name "fog")"},
    };
    for (const auto& [json, problem] : cases) {
        const Table table = Table::Parse(json, "test");
        const auto read = [&] {
            table.Has("land") ? (void)TrailRecord::Read(table) : (void)LevelRecord::ReadAlong(table, "S60", {});
        };
        EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr(problem))) << json;
    }
}

TEST(BusTable, HasARowForEveryBusThatTheGarageSells) {
    EXPECT_EQ(BusCount(), Garage::busesForSale + 1);
}

}  // namespace
}  // namespace kerbside
