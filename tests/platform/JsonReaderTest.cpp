/*
 * Reads nested structs through FromJson, which relies on their ReadFrom methods, and checks which
 * defaults survive and which documents are refused.
 */
#include "platform/JsonReader.h"

#include <gmock/gmock.h>

namespace kerbside {
namespace {

struct Stop {
    std::string name = "depot";
    bool isOpen = true;

    void ReadFrom(const JsonReader& json) {
        json.Read("name", name);
        json.Read("isOpen", isOpen);
    }
};

struct Route {
    int number = 9;
    float length = 1;
    std::vector<Stop> stops;

    void ReadFrom(const JsonReader& json) {
        json.Read("number", number);
        json.Read("length", length);
        json.Read("stops", stops);
    }
};

TEST(JsonReaderTest, FillsTheFieldsThatAreGivenAndKeepsTheRest) {
    // The brackets stand inside a string, after an escaped quote, so they must not count as
    // nesting. The null and the unknown field must change nothing.
    const std::string brackets(100, '[');
    const auto route = FromJson<Route>(R"({"number": null, "other": 1, "stops": [{"isOpen": false}, {"name": "\")" +
                                       brackets + "\"}]}");

    EXPECT_EQ(route.number, 9);
    EXPECT_THAT(route.stops,
                testing::ElementsAre(testing::FieldsAre("depot", false), testing::FieldsAre("\"" + brackets, true)));
}

TEST(JsonReaderTest, RefusesABadDocument) {
    // 99999999999 does not fit an int, nor 1e39 a float. The last two are valid JSON but too deep
    // or too long, even in a field nobody reads.
    const std::string documents[] = {
        "",
        "[]",
        R"({"number": 1)",
        R"({"number": "1"})",
        R"({"number": 99999999999})",
        R"({"length": 1e39})",
        R"({"stops": [3]})",
        R"({"stops": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
        R"({"other": ")" + std::string(2 << 20, 'x') + "\"}",
    };
    for (const std::string& document : documents) {
        // Shows only the start, as some documents are huge.
        EXPECT_THROW(FromJson<Route>(document), std::runtime_error) << document.substr(0, 30);
    }
}

}  // namespace
}  // namespace kerbside
